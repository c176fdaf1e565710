// SPDX-License-Identifier: GPL-3.0-or-later
// The seconds clock in the strip and the one-level take-back, on the real
// window. Clock ticks are driven by hand.

#include "MainWindowFixture.h"

#include <QAction>
#include <QLabel>

#include <limits>

namespace kobant::gui {
namespace {

class ClockTest : public MainWindowTest {
protected:
    std::string Shown() const { return lblTime()->text().toStdString(); }
};

TEST_F(ClockTest, ClockShowsZeroUntilTheFirstPickUpThenCounts)
{
    mouse.Click(CellPoint(1));  // a hole: no pick-up
    EXPECT_FALSE(window.CntTimer().Enabled());
    EXPECT_EQ(Shown(), "0");
    PickUp(13);
    EXPECT_TRUE(window.CntTimer().Enabled());
    EXPECT_EQ(Shown(), "0");
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "1");
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "2");
}

TEST_F(ClockTest, ClockCountsOnThroughPutBacksJumpsAndTakeBacks)
{
    PickUp(13);
    DropOn(2);  // put back
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "1");
    Jump(13, 1);
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "2");
    menuUndo()->trigger();
    EXPECT_TRUE(window.CntTimer().Enabled());
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "3");
    PickUp(13);  // a new pick-up does not reset the count
    EXPECT_EQ(Shown(), "3");
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "4");
}

TEST_F(ClockTest, ClockStopsAtItsLargestCount)
{
    Jump(13, 1);
    while (fields().TimeCnt < std::numeric_limits<int16>::max())
        game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "32767");
    EXPECT_TRUE(window.CntTimer().Enabled());
    game().CntTimer_Timer();
    EXPECT_EQ(Shown(), "32767");
    EXPECT_EQ(fields().TimeCnt, 32767);
    EXPECT_FALSE(window.CntTimer().Enabled());
    Jump(3, 13);  // play goes on
    EXPECT_EQ(TakeBack(), "3 13 8 enabled");
}

TEST_F(ClockTest, NewGameStopsAndResetsTheClock)
{
    Jump(13, 1);
    game().CntTimer_Timer();
    window.menuStart()->trigger();
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(window.CntTimer().Enabled());
}

TEST_F(MainWindowTest, TakeBackUndoesOnlyTheLastJump)
{
    Jump(11, 1);
    Jump(3, 11);
    ChooseFromGameMenu(Qt::Key_U);
    EXPECT_EQ(BoardText(), "ooooo .oooo .oooo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    menuUndo()->trigger();
    game().menuUndo_Click();  // even reached past the disabled command, an empty record changes nothing
    EXPECT_EQ(BoardText(), "ooooo .oooo .oooo ooooo ooooo");
    Jump(8, 6);
    EXPECT_EQ(TakeBack(), "8 6 7 enabled");
    ChooseFromGameMenu(Qt::Key_U);
    EXPECT_EQ(BoardText(), "ooooo .oooo .oooo ooooo ooooo");
}

TEST_F(MainWindowTest, TakeBackRightAfterANewGameDoesNothing)
{
    game().menuUndo_Click();
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    EXPECT_FALSE(window.CntTimer().Enabled());
}

} // namespace
} // namespace kobant::gui
