// SPDX-License-Identifier: GPL-3.0-or-later
// The seconds clock of a game. Ticks are driven by hand: the toolkit calls
// the handler once a second while the timer is on.

#include "GameFixture.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class ClockTest : public GameTest {
protected:
    void SetUp() override { StartBoard(5, 5); }

    void Tick(int times)
    {
        for (int i = 0; i < times; ++i)
            game.CntTimer_Timer();
    }
};

TEST_F(ClockTest, StandsAtZeroUntilTheFirstPickUp)
{
    EXPECT_FALSE(form.CntTimer().enabled);
    EXPECT_EQ(form.lblTime().caption, "0");
    PickUp(1);  // an empty hole is no pick-up
    EXPECT_FALSE(form.CntTimer().enabled);
    PickUp(3);
    EXPECT_TRUE(form.CntTimer().enabled);
    Tick(1);
    EXPECT_EQ(form.lblTime().caption, "1");
}

TEST_F(ClockTest, ShowsPlainDecimalSeconds)
{
    PickUp(3);
    const struct {
        int after;
        const char* caption;
    } shown[] = {{7, "7"}, {60, "60"}, {3600, "3600"}};
    int ticked = 0;
    for (const auto& s : shown) {
        Tick(s.after - ticked);
        ticked = s.after;
        EXPECT_EQ(form.lblTime().caption, s.caption);
        EXPECT_EQ(game.fields().TimeCnt, s.after);
    }
}

TEST_F(ClockTest, KeepsRunningThroughPutBacksAndFurtherPickUps)
{
    PickUp(13);
    DropOn(12);
    EXPECT_TRUE(form.CntTimer().enabled);
    Tick(3);
    PickUp(3);
    form.leftButton = form.rightButton = 0;
    game.dTimer_Timer();
    EXPECT_TRUE(form.CntTimer().enabled);
    PickUp(3);
    EXPECT_TRUE(form.CntTimer().enabled);
    Tick(1);
    EXPECT_EQ(form.lblTime().caption, "4");
}

TEST_F(ClockTest, ANewGameStopsAndResetsIt)
{
    PickUp(3);
    Tick(5);
    StartBoard(5, 5);
    EXPECT_FALSE(form.CntTimer().enabled);
    EXPECT_EQ(game.fields().TimeCnt, 0);
    EXPECT_EQ(form.lblTime().caption, "0");
    PickUp(3);
    Tick(1);
    EXPECT_EQ(form.lblTime().caption, "1");
}

TEST_F(ClockTest, StopsAtTheLargestCountInsteadOfOverflowing)
{
    PickUp(3);
    Tick(32767);
    EXPECT_EQ(form.lblTime().caption, "32767");
    EXPECT_NO_THROW(Tick(1));
    EXPECT_EQ(game.fields().TimeCnt, 32767);
    EXPECT_EQ(form.lblTime().caption, "32767");
    EXPECT_FALSE(form.CntTimer().enabled);
}

} // namespace
} // namespace kobant::testing
