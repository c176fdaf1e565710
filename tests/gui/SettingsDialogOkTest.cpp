// SPDX-License-Identifier: GPL-3.0-or-later
// OK in the settings dialog: the sizes it refuses, and the new game it
// starts with what it accepts.

#include "CaseNames.h"
#include "SettingsDialogFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace kobant::gui {
namespace {

constexpr const char* InvalidSize = "面の大きさの値が不正です";

class SettingsOkTest : public SettingsDialogTest {
protected:
    // A game in progress that a refused OK must leave alone.
    void PlayAJump()
    {
        dialog.reset();
        Jump(13, 1);
        game().CntTimer_Timer();
        Open();
    }

    void ExpectNewGameShown()
    {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(lblTime()->text(), QStringLiteral("0"));
        EXPECT_FALSE(window.CntTimer().Enabled());
        EXPECT_EQ(TakeBack(), "0 0 0 disabled");
        EXPECT_TRUE(messages.shown.empty());
    }

    QRect CellInClient(int16 index) const
    {
        const QRect cell = window.board()->CellRect(index);
        return QRect(window.board()->mapTo(window.centralWidget(), cell.topLeft()), cell.size());
    }
};

struct InvalidCase {
    const char* name;
    const char* width;
    const char* height;
    bool widthReported;  // else the height
};

class InvalidSizeTest : public SettingsOkTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidSizeTest, IsReportedAndTheFailingBoxGetsTheFocus)
{
    PlayAJump();
    const std::string board = BoardText();
    const QString seconds = lblTime()->text();
    dialog->txtPinMg()->setFocus();
    Fill(GetParam().width, GetParam().height, "7");
    ClickOK();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, InvalidSize);
    EXPECT_EQ(messages.shown[0].style, 48);
    FormTextBox* failing = GetParam().widthReported ? dialog->txtX() : dialog->txtY();
    EXPECT_EQ(QApplication::focusWidget(), failing);
    EXPECT_EQ(failing->selectedText(), failing->text());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(game().settings, Settings{});
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");
    EXPECT_EQ(lblTime()->text(), seconds);
    EXPECT_TRUE(window.CntTimer().Enabled());
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, InvalidSizeTest,
                         ::testing::Values(InvalidCase{"EmptyWidth", "", "5", true},
                                           InvalidCase{"ZeroWidth", "0", "5", true},
                                           InvalidCase{"ZerosWidth", "000", "5", true},
                                           InvalidCase{"EmptyHeight", "5", "", false},
                                           InvalidCase{"ZeroHeight", "5", "0", false},
                                           InvalidCase{"ZerosHeight", "5", "000", false},
                                           InvalidCase{"BothZero", "0", "0", true},
                                           InvalidCase{"BothEmpty", "", "", true}),
                         ByCaseName());

TEST_F(SettingsOkTest, LeadingZerosGiveTheBoardTheyName)
{
    PlayAJump();
    Fill("007", "3", "5");
    ClickOK();
    ExpectNewGameShown();
    EXPECT_EQ(game().settings.MaxPinWidth, 7);
    EXPECT_EQ(game().settings.MaxPinHeight, 3);
    EXPECT_EQ(BoardText(), ".oooooo ooooooo ooooooo");
    // 5 + 7 x 37 wide; the strip, then 5 + 3 x 37 high.
    EXPECT_EQ(window.centralWidget()->size(), QSize(264, 152));
    EXPECT_EQ(window.frm()->width(), 264);
    EXPECT_EQ(CellInClient(21), QRect(227, 115, 32, 32));
}

class NoGapTest : public SettingsOkTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoGapTest, CellsTouchEachOtherTheStripAndTheEdges)
{
    Fill("5", "5", GetParam());
    ClickOK();
    ExpectNewGameShown();
    EXPECT_EQ(game().settings.PinMg, 0);
    EXPECT_EQ(fields().PinMgTwips, 0);
    EXPECT_EQ(CellInClient(1), QRect(0, 36, 32, 32));
    EXPECT_EQ(CellInClient(2), QRect(32, 36, 32, 32));
    EXPECT_EQ(CellInClient(25), QRect(128, 164, 32, 32));
    EXPECT_EQ(window.centralWidget()->size(), QSize(160, 196));
    Jump(13, 1);
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, NoGapTest, ::testing::Values("", "0", "000"),
                         [](const auto& info) { return "Gap" + std::to_string(info.index); });

TEST_F(SettingsOkTest, BorderBoxGivesBorderedCellsAndClearingItTakesThemAway)
{
    Click(*dialog->chkBorder());
    ClickOK();
    ExpectNewGameShown();
    EXPECT_EQ(game().settings.PinBorder, 1);
    EXPECT_EQ(pin()[1].BorderStyle, 1);
    EXPECT_EQ(CellInClient(1), QRect(5, 41, 34, 34));
    EXPECT_EQ(CellInClient(2), QRect(44, 41, 34, 34));
    EXPECT_EQ(window.centralWidget()->size(), QSize(200, 236));
    Jump(13, 1);
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");

    Open();
    Click(*dialog->chkBorder());
    ClickOK();
    EXPECT_EQ(game().settings.PinBorder, 0);
    EXPECT_EQ(CellInClient(1), QRect(5, 41, 32, 32));
    EXPECT_EQ(window.centralWidget()->size(), QSize(190, 226));
}

TEST_F(SettingsOkTest, RandomBoxGivesOneHoleAnywhere)
{
    Click(*dialog->chkRnd());
    ClickOK();
    ExpectNewGameShown();
    EXPECT_EQ(game().settings.StartRndFlag, 1);
    const std::string board = BoardText();
    EXPECT_EQ(std::count(board.begin(), board.end(), '.'), 1) << board;
    EXPECT_EQ(std::count(board.begin(), board.end(), 'o'), 24) << board;
}

TEST_F(SettingsOkTest, OkWithoutAChangeStartsANewGame)
{
    PlayAJump();
    ClickOK();
    ExpectNewGameShown();
    EXPECT_EQ(game().settings, Settings{});
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
}

class EnterTest : public SettingsOkTest, public ::testing::WithParamInterface<int> {};

TEST_P(EnterTest, EnterInAnyBoxActsAsOk)
{
    Fill("6", "4", "5");
    for (int tab = 0; tab < GetParam(); ++tab)
        Key(Qt::Key_Tab, QStringLiteral("\t"));
    Key(Qt::Key_Return, QStringLiteral("\r"));
    ExpectNewGameShown();
    EXPECT_EQ(BoardText(), ".ooooo oooooo oooooo oooooo");
}

std::string FocusedControl(const ::testing::TestParamInfo<int>& info)
{
    const char* const names[] = {"txtX", "txtY", "txtPinMg", "chkBorder", "chkRnd"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, EnterTest, ::testing::Values(0, 1, 2, 3, 4), FocusedControl);

TEST_F(SettingsOkTest, NegativeGapThatGotIntoTheBoxIsRefusedThere)
{
    // Only setText can put it there: typing and pasting cannot.
    Fill("5", "5", "-1");
    ClickOK();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, InvalidSize);
    EXPECT_EQ(QApplication::focusWidget(), dialog->txtPinMg());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(game().settings, Settings{});
}

TEST_F(SettingsOkTest, LargestGapThatCanBeTypedIsAccepted)
{
    Fill("3", "1", "999");
    ClickOK();
    ExpectNewGameShown();
    EXPECT_EQ(fields().PinMgTwips, 14985);
    // Cells 1 and 3 lie further apart than the screen is wide; the board
    // scrolls under the lifted peg, as the wheel would scroll it.
    PickUp(3);
    DropOn(1);
    EXPECT_EQ(BoardText(), "o..");
}

} // namespace
} // namespace kobant::gui
