// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "MessageBoxAccessible.h"

#include <QMessageBox>

namespace kobant {
namespace {

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::Icon IconOf(int16 style)
{
    switch (style & 0x70) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

void MsgBox(QWidget* parent, const std::string& text, int16 style)
{
    if (Hook()) {
        Hook()(text, style);
        return;
    }
    // Line breaks arrive as CR LF; Qt breaks lines on LF alone.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    KeepMessageTextLabelsFromReaders();
    QMessageBox box(IconOf(style), QString::fromLatin1(ApplicationTitle), shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleDescription(shown);
    box.exec();
}

} // namespace kobant
