// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxInput.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>

namespace kobant::hostile {

const char* RouteName(Route route)
{
    switch (route) {
    case Route::Typed: return "typed";
    case Route::MenuPaste: return "pasted from the menu";
    case Route::CtrlV: return "pasted with Ctrl+V";
    case Route::SetByProgram: return "set by a program";
    }
    return "?";
}

void Enter(FormTextBox& box, const QString& text, Route route)
{
    // As the player tabs into it: the box gets the focus afresh.
    box.clearFocus();
    box.setFocus(Qt::TabFocusReason);
    switch (route) {
    case Route::Typed:
        for (QChar c : text) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(&box, Qt::Key_Backspace);
            else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                QTest::keyClick(&box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        break;
    case Route::MenuPaste:
        QApplication::clipboard()->setText(text);
        box.paste();
        break;
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&box, QKeySequence::Paste);
        break;
    case Route::SetByProgram: box.setText(text); break;
    }
}

} // namespace kobant::hostile
