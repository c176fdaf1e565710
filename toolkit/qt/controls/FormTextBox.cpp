// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTextBox.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

namespace kobant {

int16 FormTextBox::KeyAsciiOf(const QString& typed)
{
    if (typed.isEmpty())
        return 0;
    const char16_t code = typed.at(0).unicode();
    // Double-byte characters arrive with their high bit set, as negative codes.
    return code < 0x80 ? static_cast<int16>(code) : static_cast<int16>(-1);
}

namespace {

// Holds back the caret and selection notices of one box while it takes or
// leaves the focus. Qt tells readers of the focus only after the focus
// handler; told of the selection first, Orca takes the box for focused
// already and reads the selected text without the box's name. The focus
// notice that follows carries the selection all the same. Leaving, Qt drops
// the selection, and Orca 43 says "Text unselected." of the box left before
// the next one's name.
class QuietSelection {
public:
    explicit QuietSelection(const QObject& box)
    {
        box_ = &box;
        previous_ = QAccessible::installUpdateHandler(&Filter);
    }
    ~QuietSelection()
    {
        QAccessible::installUpdateHandler(previous_);
        box_ = nullptr;
    }
    QuietSelection(const QuietSelection&) = delete;
    QuietSelection& operator=(const QuietSelection&) = delete;

private:
    static void Filter(QAccessibleEvent* event)
    {
        const QAccessible::Event type = event->type();
        if (event->object() == box_ && (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged))
            return;
        // On to whoever handled notices before: Qt's own bridge when no one.
        const QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(previous_);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(mine);
    }

    static inline const QObject* box_ = nullptr;
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

void FormTextBox::focusInEvent(QFocusEvent* event)
{
    std::optional<QuietSelection> quiet;
    if (QAccessible::isActive())
        quiet.emplace(*this);
    QLineEdit::focusInEvent(event);
    focusedByClick_ = event->reason() == Qt::MouseFocusReason;
    if (GotFocus)
        GotFocus();
}

void FormTextBox::focusOutEvent(QFocusEvent* event)
{
    std::optional<QuietSelection> quiet;
    if (QAccessible::isActive())
        quiet.emplace(*this);
    QLineEdit::focusOutEvent(event);
}

void FormTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The click that brought the focus also placed the caret, undoing what
    // GotFocus selected; a click that dragged out a selection keeps it.
    if (focusedByClick_ && !hasSelectedText() && GotFocus)
        GotFocus();
    focusedByClick_ = false;
}

void FormTextBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter, Escape and Tab belong to the dialog (default and cancel buttons,
    // focus order) before the box sees a character; Delete is an editing key,
    // not a typed character, though X11 gives it a text.
    const bool notTyped = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape
                           || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete;
    int16 keyAscii = KeyAsciiOf(event->text());
    if (!notTyped && keyAscii != 0 && KeyPress) {
        KeyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kobant
