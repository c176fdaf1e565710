// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse buttons that are down, as the window system knows them. Qt keeps
// its own record from the events it was sent, and that record misses a
// release sent elsewhere: the window was minimised or its desktop switched
// mid-drag, or another client took the pointer. The X server knows the
// truth; where there is no server to ask, a window that is not on screen
// has no button held over it.

#include <QElapsedTimer>
#include <Qt>

#include <chrono>

class QWidget;

namespace kobant {

class PointerButtons {
public:
    // A round trip to the server each millisecond would cost a drag more
    // than all its painting: the server is asked this often while Qt says a
    // button is down.
    explicit PointerButtons(std::chrono::milliseconds askEvery = std::chrono::milliseconds(25))
        : askEvery_(askEvery)
    {
    }

    // window: the window the buttons were pressed in.
    Qt::MouseButtons Held(const QWidget& window);

private:
    std::chrono::nanoseconds askEvery_;
    QElapsedTimer asked_;
    Qt::MouseButtons serverSaid_;
    // The server says a button is up that Qt says is down. A release can sit
    // in Qt's queue for a moment, so the server is believed only when its
    // next answer says the same.
    bool disagreed_ = false;
    bool believed_ = false;
};

} // namespace kobant
