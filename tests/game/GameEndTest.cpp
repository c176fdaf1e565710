// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: after a jump that leaves no jump, the board locks and
// the player is told the result.

#include "GameFixture.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class GameEndTest : public GameTest {
protected:
    void ExpectOver()
    {
        for (int i = 1; i <= Cells(); ++i)
            EXPECT_FALSE(cell(i).Enabled) << i;
        EXPECT_FALSE(form.dTimer().enabled);
        EXPECT_FALSE(form.CntTimer().enabled);
    }
};

TEST_F(GameEndTest, OnePegLeftIsCongratulated)
{
    StartBoard(3, 1);
    form.reported.clear();
    Play(3, 1);
    // The jump is told first, then the end with its message.
    EXPECT_EQ(form.reported,
              (std::vector<Outcome>{outcome::PickedUp{3}, outcome::Jumped{3, 2, 1},
                                    outcome::Ended{1, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t0秒"}}));
    ExpectOver();
    EXPECT_EQ(Tags(), "o..");  // the final position stays on show
}

TEST_F(GameEndTest, StuckPegsAreCountedWithTheSecondsOnTheClock)
{
    StartBoard(4, 1);
    PickUp(2);
    DropOn(2);
    for (int second = 0; second < 105; ++second)
        game.CntTimer_Timer();
    Play(3, 1);
    EXPECT_EQ(form.Ends(), (std::vector<outcome::Ended>{{2, "手詰まり\r\n\r\n残り : \t2個\r\n時間 : \t105秒"}}));
    ExpectOver();
    EXPECT_EQ(form.lblTime().caption, "105");
}

TEST_F(GameEndTest, TheBoardIsLockedAndTheClockStoppedWhileTheMessageIsOpen)
{
    StartBoard(3, 1);
    bool seen = false;
    form.whileReported = [&](const Outcome& what) {
        if (!std::holds_alternative<outcome::Ended>(what))
            return;
        seen = true;
        ExpectOver();
        EXPECT_TRUE(form.menuUndo().enabled) << "take-back goes once the message is closed";
    };
    Play(3, 1);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(form.menuUndo().enabled);
}

TEST_F(GameEndTest, AFinishedGameCannotBeTakenBack)
{
    StartBoard(3, 1);
    Play(3, 1);
    EXPECT_EQ(game.fields().UndoTo, 0);
    EXPECT_EQ(game.fields().UndoFrom, 0);
    EXPECT_EQ(game.fields().UndoMid, 0);
    EXPECT_FALSE(form.menuUndo().enabled);
    game.menuUndo_Click();
    EXPECT_EQ(Tags(), "o..");
    ExpectOver();
}

TEST_F(GameEndTest, OnlyVisiblePegsAreCounted)
{
    StartBoard(5, 1);
    Lay(".oo.o");
    form.pin().SetVisible(5, false);
    Play(3, 1);
    ASSERT_EQ(form.Ends().size(), 1u);
    EXPECT_EQ(form.Ends()[0].pegsLeft, 1);
    EXPECT_EQ(form.Ends()[0].message, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t0秒");
}

TEST_F(GameEndTest, AJumpThatLeavesAJumpDoesNotEndTheGame)
{
    StartBoard(5, 1);
    Lay(".oooo");
    form.reported.clear();
    Play(3, 1);
    EXPECT_EQ(form.reported, (std::vector<Outcome>{outcome::PickedUp{3}, outcome::Jumped{3, 2, 1}}));
    EXPECT_TRUE(cell(1).Enabled);
    EXPECT_TRUE(form.CntTimer().enabled);
}

TEST_F(GameEndTest, ABoardWithoutAJumpFromTheStartNeverEnds)
{
    StartBoard(2, 2);
    for (int from = 2; from <= 4; ++from)
        for (int to = 1; to <= 4; ++to)
            Play(from, to);
    form.leftButton = form.rightButton = 0;
    game.dTimer_Timer();
    EXPECT_TRUE(form.Ends().empty());
    EXPECT_TRUE(cell(2).Enabled);
}

TEST_F(GameEndTest, ANewGameAfterTheEndCanBePlayedAtOnce)
{
    StartBoard(3, 1);
    Play(3, 1);
    StartBoard(3, 1);
    Play(3, 1);
    EXPECT_EQ(form.Ends().size(), 2u);
}

} // namespace
} // namespace kobant::testing
