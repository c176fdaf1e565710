// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as the X server sends them to a window: a key held down repeats as
// pairs of release and press, both marked as repeats. Delivered at once,
// without spinning the event loop, so that no timer ticks behind the test.

#include <QKeyEvent>
#include <QString>
#include <QtTest/qtestkeyboard.h>
#include <QWindow>

namespace kobant::monkey {

inline void SendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {}, bool autoRepeat = false)
{
    qt_handleKeyEvent(window, type, key, modifiers, text, autoRepeat, 1);
}

// presses: the first one and those of auto-repeat.
inline void HoldKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text, int presses)
{
    for (int i = 0; i < presses; ++i) {
        if (i > 0)
            SendKey(window, QEvent::KeyRelease, key, modifiers, text, true);
        SendKey(window, QEvent::KeyPress, key, modifiers, text, i > 0);
    }
    SendKey(window, QEvent::KeyRelease, key, modifiers, text);
}

} // namespace kobant::monkey
