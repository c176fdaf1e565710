// SPDX-License-Identifier: GPL-3.0-or-later
// What can get into the three number boxes: typed keys pass the key filter,
// pasted or composed text the same rule.

#include "CaseNames.h"
#include "SettingsDialogFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

namespace kobant::gui {
namespace {

struct KeyCase {
    const char* name;
    const char* before;  // the box's text, the cursor at its end
    Qt::Key key;
    const char* text;  // what the keyboard gives with the key
    int cursor;        // where the cursor stands before the key
    const char* after;
};

class KeyFilterTest : public SettingsDialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilterTest, TypingIntoEachBox)
{
    const KeyCase& c = GetParam();
    for (FormTextBox* box : {dialog->txtX(), dialog->txtY(), dialog->txtPinMg()}) {
        SCOPED_TRACE(box == dialog->txtX() ? "txtX" : box == dialog->txtY() ? "txtY" : "txtPinMg");
        box->setFocus();
        box->setText(QString::fromUtf8(c.before));
        box->setCursorPosition(c.cursor);
        Key(c.key, QString::fromUtf8(c.text));
        EXPECT_EQ(box->text().toStdString(), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsDialog, KeyFilterTest,
    ::testing::Values(KeyCase{"Digit", "12", Qt::Key_3, "3", 2, "123"},
                      KeyCase{"Zero", "12", Qt::Key_0, "0", 2, "120"},
                      KeyCase{"Nine", "12", Qt::Key_9, "9", 2, "129"},
                      KeyCase{"FourthDigit", "123", Qt::Key_4, "4", 3, "123"},
                      KeyCase{"Letter", "12", Qt::Key_A, "a", 2, "12"},
                      KeyCase{"CapitalLetter", "12", Qt::Key_E, "E", 2, "12"},
                      KeyCase{"Minus", "12", Qt::Key_Minus, "-", 2, "12"},
                      KeyCase{"Plus", "12", Qt::Key_Plus, "+", 2, "12"},
                      KeyCase{"Point", "12", Qt::Key_Period, ".", 2, "12"},
                      KeyCase{"Blank", "12", Qt::Key_Space, " ", 2, "12"},
                      KeyCase{"DoubleByteLetter", "12", Qt::Key_unknown, "あ", 2, "12"},
                      KeyCase{"FullWidthDigit", "12", Qt::Key_unknown, "５", 2, "12"},
                      KeyCase{"AccentedLetter", "12", Qt::Key_Eacute, "é", 2, "12"},
                      KeyCase{"Backspace", "12", Qt::Key_Backspace, "\b", 2, "1"},
                      KeyCase{"BackspaceToEmpty", "1", Qt::Key_Backspace, "\b", 1, ""},
                      KeyCase{"CursorKey", "12", Qt::Key_Left, "", 2, "12"},
                      // FAULT: the Delete key comes with the text DEL (0x7f) on X11, and the
                      // key filter throws it away as a character; it is no typed character.
                      KeyCase{"DeleteKey", "12", Qt::Key_Delete, "\x7f", 0, "2"}),
    ByCaseName());

TEST_F(SettingsDialogTest, DigitTypedAfterTheFocusArrivesReplacesTheText)
{
    Key(Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_EQ(dialog->txtY()->selectedText(), QStringLiteral("5"));
    Key(Qt::Key_8, QStringLiteral("8"));
    Key(Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(dialog->txtY()->text(), QStringLiteral("80"));
}

struct PasteCase {
    const char* name;
    const char* pasted;
    const char* after;  // the box held "5", all of it selected
};

class PasteTest : public SettingsDialogTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, PastedTextObeysTheTypingRule)
{
    for (FormTextBox* box : {dialog->txtX(), dialog->txtY(), dialog->txtPinMg()}) {
        box->setText(QStringLiteral("5"));
        box->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(GetParam().pasted));
        box->paste();
        EXPECT_EQ(box->text().toStdString(), GetParam().after);
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, PasteTest,
                         ::testing::Values(PasteCase{"Digits", "12", "12"},
                                           PasteCase{"LeadingZeros", "007", "007"},
                                           // the fourth digit is refused as when typed
                                           PasteCase{"FourDigits", "1234", "123"},
                                           PasteCase{"Negative", "-5", "5"},
                                           PasteCase{"Fraction", "0.4", "5"},
                                           PasteCase{"Exponent", "1e3", "5"},
                                           PasteCase{"Letters", "abc", "5"},
                                           PasteCase{"LeadingBlank", " 7", "5"},
                                           PasteCase{"FullWidthDigits", "１２", "5"}),
                         ByCaseName());

TEST_F(SettingsDialogTest, ComposedTextObeysTheTypingRule)
{
    FormTextBox* box = dialog->txtX();
    box->setText(QStringLiteral("12"));
    for (const char* composed : {"あ", "５", "-"}) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(composed));
        QApplication::sendEvent(box, &commit);
        EXPECT_EQ(box->text(), QStringLiteral("12")) << composed;
    }
    QInputMethodEvent digit;
    digit.setCommitString(QStringLiteral("3"));
    QApplication::sendEvent(box, &digit);
    EXPECT_EQ(box->text(), QStringLiteral("123"));
}

} // namespace
} // namespace kobant::gui

namespace kobant::gui {

// The click that gives a box the focus must not undo the select-all: the next
// digit typed replaces the whole text, as with Tab.
TEST_F(SettingsDialogTest, AClickIntoABoxSelectsItsWholeText)
{
    dialog->txtY()->setText(QStringLiteral("12"));
    Click(*dialog->txtY());
    ASSERT_TRUE(dialog->txtY()->hasFocus());
    EXPECT_EQ(dialog->txtY()->selectedText(), QStringLiteral("12"));
    Key(Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(dialog->txtY()->text(), QStringLiteral("7"));
}

} // namespace kobant::gui
