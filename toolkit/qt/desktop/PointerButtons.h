// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse buttons that are down, as the window system knows them. Qt keeps
// its own record from the events it was sent, and that record misses a
// release sent elsewhere: the window was minimised or its desktop switched
// mid-drag, or another client took the pointer. The X server knows the
// truth; where there is no server to ask, a window that is not on screen
// has no button held over it. On Wayland, a drag the compositor took away
// holds no button either (WaylandDragLoss).

#include "WaylandDragLoss.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <Qt>

#include <chrono>
#include <cstdint>
#include <optional>

class QWidget;

namespace kobant {

class PointerButtons : private QObject, private QAbstractNativeEventFilter {
public:
    // A round trip to the server each millisecond would cost a drag more
    // than all its painting: the server is asked this often while Qt says a
    // button is down.
    explicit PointerButtons(std::chrono::milliseconds askEvery = std::chrono::milliseconds(25));
    ~PointerButtons() override;
    PointerButtons(const PointerButtons&) = delete;
    PointerButtons& operator=(const PointerButtons&) = delete;

    // window: the window the buttons were pressed in.
    Qt::MouseButtons Held(const QWidget& window);
    // Whether the compositor took the drag from window; never but on Wayland.
    bool TakenByCompositor(const QWidget& window);
    // A drag begins in window; what the last one saw is forgotten.
    void DragBegun(const QWidget& window);

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Every press begins a new hold: what the server said of the last one,
    // or a mark of it that came back late, says nothing of this one.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void NewHold();

    // The server says a button is up that Qt says is down. The release may
    // still be in Qt's queue, for as long as a loaded machine keeps it there,
    // so a mark is sent through the server behind it. Once the mark is back,
    // Qt has handed the widgets all the server sent before it, and a server
    // that still disagrees is believed.
    enum class Disagreement : std::uint8_t { None, MarkSent, MarkBack, Believed };

    std::chrono::nanoseconds askEvery_;
    QElapsedTimer asked_;
    Qt::MouseButtons serverSaid_;
    Disagreement disagreement_ = Disagreement::None;
    std::uint32_t mark_ = 0;
    // Engaged on Wayland only, chosen once as the buttons are made.
    std::optional<WaylandDragLoss> dragLoss_;
};

} // namespace kobant
