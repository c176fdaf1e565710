// SPDX-License-Identifier: GPL-3.0-or-later
// The real timer the clock and the drag watch run on: enabling it while it
// runs keeps its interval going, so a player who picks up pegs faster than
// once a second does not hold the clock back.

#include "toolkit/qt/controls/FormTimer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace kobant::gui {
namespace {

// Lets some time pass on the clock the timer runs by. The timer cannot fire:
// no event loop turns.
void LetTimePass(int ms)
{
    QElapsedTimer passed;
    passed.start();
    while (!passed.hasExpired(ms)) {
    }
}

TEST(FormTimerTest, EnablingARunningTimerDoesNotRestartIt)
{
    int ticks = 0;
    FormTimer timer(1000, [&] { ++ticks; });
    EXPECT_FALSE(timer.Enabled());
    timer.SetEnabled(true);
    LetTimePass(40);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_LE(timer.RemainingMs(), 1000 - 40 + 2) << "the second enabling restarted the interval";
    EXPECT_EQ(ticks, 0);
}

TEST(FormTimerTest, EnablingAStoppedTimerStartsAWholeInterval)
{
    FormTimer timer(1000, [] {});
    timer.SetEnabled(true);
    LetTimePass(40);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    timer.SetEnabled(true);
    EXPECT_GE(timer.RemainingMs(), 1000 - 5);
}

} // namespace
} // namespace kobant::gui
