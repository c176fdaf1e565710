// SPDX-License-Identifier: GPL-3.0-or-later
// The largest boards: where the settings dialog stops, and how a board larger
// than the screen is shown and played.

#include "CaseNames.h"
#include "SettingsDialogFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace kobant::gui {
namespace {

// Cell indexes are 16-bit: a board needs N <= 32766 cells, and the largest
// index a jump forms, N + 2W + 2, must stay within 32767.
struct SizeCase {
    const char* name;
    const char* width;
    const char* height;
    bool accepted;
};

class BoardSizeTest : public SettingsDialogTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSizeTest, DialogAcceptsExactlyTheBoardsThatCanBeBuilt)
{
    Fill(GetParam().width, GetParam().height, "5");
    ClickOK();
    const int width = std::stoi(GetParam().width), height = std::stoi(GetParam().height);
    if (GetParam().accepted) {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(pin().UBound(), width * height);
        EXPECT_EQ(pin()[1].Tag, CellTag::Non);
        const QRect room = window.screen()->availableGeometry();
        EXPECT_TRUE(room.contains(window.frameGeometry())) << "the window fits the screen";
    } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "面の大きさの値が不正です");
        EXPECT_EQ(QGuiApplication::focusObject(), dialog->txtX());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(game().settings, Settings{});
        EXPECT_EQ(pin().UBound(), 25);
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, BoardSizeTest,
                         ::testing::Values(SizeCase{"Square180", "180", "180", true},
                                           SizeCase{"Wide181", "181", "180", false},
                                           SizeCase{"Tall181", "180", "181", false},
                                           SizeCase{"Square181", "181", "181", false},
                                           SizeCase{"Widest999x30", "999", "30", true},
                                           SizeCase{"Widest999x31", "999", "31", false},
                                           SizeCase{"Tallest32x999", "32", "999", true},
                                           SizeCase{"Tallest33x999", "33", "999", false},
                                           SizeCase{"Column1x999", "1", "999", true},
                                           SizeCase{"Row999x1", "999", "1", true}),
                         ByCaseName());

class LargeBoardTest : public SettingsDialogTest {
protected:
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        Fill("180", "180", "5");
        ClickOK();
        ASSERT_EQ(pin().UBound(), 32400);
    }
};

TEST_F(LargeBoardTest, WindowIsCappedToTheScreenAndTheBoardScrolls)
{
    const QRect room = window.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window.frameGeometry()));
    EXPECT_EQ(window.board()->size(), QSize(6665, 6665));  // 5 + 180 x (32 + 5) each way
    EXPECT_GT(window.boardScroller()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(window.boardScroller()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.frm()->width(), window.centralWidget()->width());
}

TEST_F(LargeBoardTest, MovesWorkInEveryCorner)
{
    Jump(3, 1);
    EXPECT_EQ(TakeBack(), "3 1 2 enabled");
    // The far corner lies off screen until the board scrolls to it.
    PickUp(32400);
    EXPECT_GT(window.boardScroller()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(pin()[32400].picture, icons().curPinIcon);
    DropOn(32400);
    EXPECT_EQ(pin()[32400].picture, icons().pinIcon);
    Jump(5, 3);  // back at the top left
    EXPECT_EQ(TakeBack(), "5 3 4 enabled");
}

TEST_F(LargeBoardTest, SmallBoardAfterwardsGetsItsExactWindowBack)
{
    Open();
    Fill("5", "5", "5");
    ClickOK();
    EXPECT_EQ(window.centralWidget()->size(), QSize(190, 226));
    EXPECT_FALSE(window.boardScroller()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.boardScroller()->verticalScrollBar()->isVisible());
    EXPECT_EQ(window.board()->mapTo(window.centralWidget(), window.board()->CellRect(1).topLeft()), QPoint(5, 41));
}

TEST_F(MainWindowTest, StartRefusesABoardItCannotLayOutAndChangesNothing)
{
    Jump(13, 1);
    const QSize size = window.size();
    game().settings.PinMg = 1093;  // 16395 twips: two rows of gap leave 16 bits
    EXPECT_FALSE(game().Start());
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");
    EXPECT_EQ(window.size(), size);
    game().settings.PinMg = 1092;
    EXPECT_TRUE(game().Start());
    EXPECT_EQ(fields().PinMgTwips, 16380);
}

} // namespace
} // namespace kobant::gui
