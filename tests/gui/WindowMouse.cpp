// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kobant::gui {

void WindowMouse::Send(QPoint at, int type, Qt::MouseButton button)
{
    QWindow* handle = window_.windowHandle();
    Q_ASSERT(handle);
    // Timestamps far apart: two presses never make a double click.
    QTest::lastMouseTimestamp += type == QEvent::MouseButtonPress ? 1000 : 1;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held_, button, static_cast<QEvent::Type>(type),
                        modifiers_, QTest::lastMouseTimestamp);
}

void WindowMouse::Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    held_ |= button;
    modifiers_ = modifiers;
    Send(at, QEvent::MouseButtonPress, button);
}

void WindowMouse::Move(QPoint to) { Send(to, QEvent::MouseMove, Qt::NoButton); }

void WindowMouse::Release(QPoint at, Qt::MouseButton button)
{
    held_ &= ~Qt::MouseButtons(button);
    Send(at, QEvent::MouseButtonRelease, button);
    if (!held_)
        modifiers_ = {};
}

void WindowMouse::Click(QPoint at, Qt::MouseButton button)
{
    Press(at, button);
    Release(at, button);
}

QPoint WindowMouse::Centre(const QWidget& widget) const { return widget.mapTo(&window_, widget.rect().center()); }

} // namespace kobant::gui
