// SPDX-License-Identifier: GPL-3.0-or-later
// The clock is a 16-bit count of seconds: at 32767 it stops and keeps
// showing 32767, and the game goes on to its end as before.

#include "SettingsFixture.h"
#include "tests/support/SolvedGame.h"

#include <QLabel>
#include <QTest>

namespace kobant::hostile {
namespace {

class ClockLimitTest : public SettingsFixture {
protected:
    void Jump(int from, int to)
    {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, At(from));
        QTest::mouseMove(window.windowHandle(), At(to));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, At(to));
    }
    void Tick(int times)
    {
        for (int i = 0; i < times && window.CntTimer().Enabled(); ++i)
            window.game().CntTimer_Timer();
    }
    std::string Seconds() const { return window.lblTime().label()->text().toStdString(); }
};

TEST_F(ClockLimitTest, StopsAt32767AndTheGameGoesOnToItsEnd)
{
    Jump(3, 1);
    Tick(32766);
    EXPECT_EQ(Seconds(), "32766");
    EXPECT_TRUE(window.CntTimer().Enabled());
    Tick(1);
    EXPECT_EQ(Seconds(), "32767");
    Tick(1);  // the tick past the count's top
    EXPECT_FALSE(window.CntTimer().Enabled()) << "the clock runs on past 32767";
    EXPECT_EQ(Seconds(), "32767");
    EXPECT_EQ(window.game().fields().TimeCnt, 32767);

    // A pick-up switches the clock on again; it only stops again.
    Jump(5, 3);
    Tick(3);
    EXPECT_EQ(Seconds(), "32767");
    EXPECT_FALSE(window.CntTimer().Enabled());

    for (std::size_t i = 2; i < testing::SolvedGame5x5.size(); ++i)
        Jump(testing::SolvedGame5x5[i].first, testing::SolvedGame5x5[i].second);
    ASSERT_EQ(messages.size(), 1u) << "the game did not end";
    EXPECT_EQ(messages[0].text, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t32767秒");
    EXPECT_EQ(messages[0].style, 64);
}

TEST_F(ClockLimitTest, ANewGameStartsTheCountAgain)
{
    Jump(3, 1);
    Tick(40000);
    ASSERT_EQ(Seconds(), "32767");
    window.menuStart()->trigger();
    EXPECT_EQ(Seconds(), "0");
    Jump(3, 1);
    Tick(2);
    EXPECT_EQ(Seconds(), "2");
}

} // namespace
} // namespace kobant::hostile
