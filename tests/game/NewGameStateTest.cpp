// SPDX-License-Identifier: GPL-3.0-or-later
// The state every new game begins in, whatever state the last one was left in.

#include "GameFixture.h"
#include "tests/support/SolvedGame.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class NewGameStateTest : public GameTest {
protected:
    // A fresh board: every cell a visible, enabled peg but the hole in cell 1;
    // no marks, the clock and the watch stopped at 0, nothing to take back.
    void ExpectFreshGame(int cells)
    {
        ASSERT_EQ(Cells(), cells);
        for (int i = 1; i <= cells; ++i) {
            EXPECT_TRUE(cell(i).Visible) << i;
            EXPECT_TRUE(cell(i).Enabled) << i;
            EXPECT_EQ(cell(i).Tag, i == 1 ? CellTag::Non : CellTag::Set) << i;
            EXPECT_EQ(cell(i).picture, i == 1 ? &form.nonPicture : &form.pinPicture) << i;
        }
        EXPECT_FALSE(form.dTimer().enabled);
        EXPECT_FALSE(form.CntTimer().enabled);
        EXPECT_EQ(game.fields().TimeCnt, 0);
        EXPECT_EQ(form.lblTime().caption, "0");
        EXPECT_EQ(game.fields().UndoTo, 0);
        EXPECT_EQ(game.fields().UndoFrom, 0);
        EXPECT_EQ(game.fields().UndoMid, 0);
        EXPECT_FALSE(form.menuUndo().enabled);
        EXPECT_TRUE(form.Ends().empty());
        ASSERT_FALSE(form.reported.empty());
        EXPECT_EQ(form.reported.back(),
                  Outcome(outcome::NewBoard{game.settings.MaxPinHeight, game.settings.MaxPinWidth, 1}));
    }
};

TEST(StartTest, DefaultBoardHasHoleInCellOne)
{
    FakeMainForm form;
    Game game(form);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(form.pin().UBound(), 25);
    EXPECT_EQ(form.pin()[1].Tag, CellTag::Non);
    EXPECT_EQ(form.ClientWidth(), 2850);
    EXPECT_EQ(form.ClientHeight(), 3390);
}

TEST_F(NewGameStateTest, BeforeAnyBoardExists)
{
    ASSERT_TRUE(game.Start());
    ExpectFreshGame(25);
    EXPECT_EQ(form.dragsBegun, 0);
}

TEST_F(NewGameStateTest, InTheMiddleOfAGame)
{
    StartBoard(5, 5);
    Play(3, 1);
    game.CntTimer_Timer();
    PickUp(5);  // mid-drag: marks on the board, the watch running
    ASSERT_EQ(cell(3).Tag, CellTag::Ok);
    ASSERT_TRUE(form.dTimer().enabled);

    ASSERT_TRUE(game.Start());
    ExpectFreshGame(25);
}

TEST_F(NewGameStateTest, AfterAGameHasEnded)
{
    StartBoard(5, 5);
    for (auto [from, to] : SolvedGame5x5)
        Play(from, to);
    ASSERT_EQ(form.Ends().size(), 1u);
    form.reported.clear();

    ASSERT_TRUE(game.Start());
    ExpectFreshGame(25);
    Play(3, 1);  // the new board plays at once
    EXPECT_EQ(Tags(), "o..oo ooooo ooooo ooooo ooooo");
}

TEST_F(NewGameStateTest, TwiceInARow)
{
    StartBoard(5, 5);
    ASSERT_TRUE(game.Start());
    ExpectFreshGame(25);
}

TEST_F(NewGameStateTest, OnABoardOfAnotherSizeEveryCellIsNew)
{
    StartBoard(6, 6);
    Lay("...... ...... ...... ...... ...... oooooo");
    StartBoard(3, 4);
    ExpectFreshGame(12);
    EXPECT_EQ(form.pin().TryGet(13), nullptr);
    StartBoard(7, 7);
    ExpectFreshGame(49);
}

TEST_F(NewGameStateTest, TheLastDragSourceIsLeftAsItWas)
{
    StartBoard(5, 5);
    PickUp(13);
    DropOn(13);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.fields().DragPin, 13);
}

TEST_F(NewGameStateTest, AOneCellBoardIsASingleHole)
{
    StartBoard(1, 1);
    ExpectFreshGame(1);
    EXPECT_EQ(game.CheckNoMove(), True16);
}

// Settings the cells' 16-bit indexes or exact positions cannot carry are
// refused, and the game in progress goes on untouched.
TEST_F(NewGameStateTest, RefusedSettingsLeaveTheGameInProgressAlone)
{
    StartBoard(5, 5);
    Play(3, 1);
    game.CntTimer_Timer();
    const std::string tags = Tags();
    const float width = form.windowWidth;
    form.reported.clear();

    for (Settings bad : {Settings{0, 5, 5, 0, 0}, Settings{5, -1, 5, 0, 0}, Settings{200, 200, 5, 0, 0},
                         Settings{5, 5, -1, 0, 0}, Settings{5, 5, 2000, 0, 0}}) {
        game.settings = bad;
        EXPECT_FALSE(game.Start());
        game.settings = Settings{};
        EXPECT_EQ(Tags(), tags);
        EXPECT_EQ(form.windowWidth, width);
        EXPECT_TRUE(form.CntTimer().enabled);
        EXPECT_EQ(form.lblTime().caption, "1");
        EXPECT_EQ(game.fields().UndoTo, 1);
        EXPECT_TRUE(form.menuUndo().enabled);
        EXPECT_TRUE(form.reported.empty()) << "a refused board is no new game";
    }
}

} // namespace
} // namespace kobant::testing
