// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mouse input through the window system's path, as a real mouse gives it:
// Qt's implicit grab follows the press, and QGuiApplication::mouseButtons(),
// which the release watch reads, says which buttons are held. Unlike
// QTest's functions this does not spin the event loop, so no timer of the
// game ticks behind a test's back.

#include <QPoint>
#include <Qt>

class QWidget;

namespace kobant::gui {

class WindowMouse {
public:
    // Points are in the coordinates of this top-level window.
    explicit WindowMouse(QWidget& window) : window_(window) {}

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void Move(QPoint to);
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton);

    // The centre of a widget of this window, in the window's coordinates.
    QPoint Centre(const QWidget& widget) const;

private:
    void Send(QPoint at, int type, Qt::MouseButton button);

    QWidget& window_;
    Qt::MouseButtons held_;
    Qt::KeyboardModifiers modifiers_;
};

} // namespace kobant::gui
