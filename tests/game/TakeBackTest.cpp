// SPDX-License-Identifier: GPL-3.0-or-later
// Take-back of the last jump, one level.

#include "GameFixture.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class TakeBackTest : public GameTest {
protected:
    void SetUp() override { StartBoard(5, 5); }

    void ExpectNothingRecorded()
    {
        EXPECT_EQ(game.fields().UndoTo, 0);
        EXPECT_EQ(game.fields().UndoFrom, 0);
        EXPECT_EQ(game.fields().UndoMid, 0);
        EXPECT_FALSE(form.menuUndo().enabled);
    }
};

TEST_F(TakeBackTest, PutsTheLastJumpBackAndLeavesTheClockRunning)
{
    Play(3, 1);
    game.CntTimer_Timer();
    game.CntTimer_Timer();
    form.reported.clear();
    game.menuUndo_Click();
    EXPECT_EQ(form.reported, (Outcomes{outcome::TakenBack{3, 2, 1}}));
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
    ExpectNothingRecorded();
    EXPECT_TRUE(form.CntTimer().enabled);
    EXPECT_EQ(game.fields().TimeCnt, 2);
    EXPECT_EQ(form.lblTime().caption, "2");
    EXPECT_EQ(game.fields().DragPin, 3);
    game.CntTimer_Timer();
    EXPECT_EQ(form.lblTime().caption, "3");
}

TEST_F(TakeBackTest, OnlyTheLastOfTwoJumpsIsTakenBack)
{
    Play(3, 1);
    Play(13, 3);
    form.reported.clear();
    game.menuUndo_Click();
    EXPECT_EQ(Tags(), "o..oo ooooo ooooo ooooo ooooo");
    ExpectNothingRecorded();
    EXPECT_EQ(form.reported, (Outcomes{outcome::TakenBack{13, 8, 3}}));

    game.menuUndo_Click();  // the record is empty now
    EXPECT_EQ(form.reported.size(), 1u) << "nothing was taken back";
    EXPECT_EQ(Tags(), "o..oo ooooo ooooo ooooo ooooo");
    ExpectNothingRecorded();

    Play(13, 3);
    EXPECT_TRUE(form.menuUndo().enabled);
    EXPECT_EQ(game.fields().UndoFrom, 13);
    EXPECT_EQ(game.fields().UndoTo, 3);
    EXPECT_EQ(game.fields().UndoMid, 8);
}

TEST_F(TakeBackTest, RightAfterANewGameDoesNothing)
{
    game.menuUndo_Click();
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
    ExpectNothingRecorded();
    EXPECT_FALSE(form.CntTimer().enabled);
}

TEST_F(TakeBackTest, AFailedDropAfterAJumpDoesNotLoseTheRecord)
{
    Play(3, 1);
    PickUp(13);
    DropOn(12);
    game.menuUndo_Click();
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
}

TEST_F(TakeBackTest, TheRestoredPegsCanJumpAgain)
{
    Play(3, 1);
    game.menuUndo_Click();
    Play(11, 1);
    EXPECT_EQ(Tags(), "ooooo .oooo .oooo ooooo ooooo");
}

} // namespace
} // namespace kobant::testing
