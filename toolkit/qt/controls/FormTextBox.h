// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text box that raises GotFocus and KeyPress as the forms toolkit does:
// KeyPress sees the typed character's code and may set it to 0 to discard it.

#include "toolkit/Int16.h"

#include <QLineEdit>

#include <functional>

namespace kobant {

class FormTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FormTextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

    std::function<void()> GotFocus;
    std::function<void(int16& KeyAscii)> KeyPress;

    void SetSelStart(int start) { setCursorPosition(start); }
    void SetSelLength(int length) { setSelection(cursorPosition(), length); }

    // The code KeyPress sees for a typed text: the character's code when it
    // is a single-byte one, negative for any other character, 0 for no text.
    static int16 KeyAsciiOf(const QString& typed);

private:
    bool focusedByClick_ = false;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kobant
