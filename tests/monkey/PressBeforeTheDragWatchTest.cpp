// SPDX-License-Identifier: GPL-3.0-or-later
// Found by the random player. A peg released off the cells goes back at the
// drag watch's next tick; a press that comes before that tick (a busy program
// can take the release and the press in one go) lifts a second peg while the
// first stays lifted, with its landing marks still set.

#include "QuietGameTimers.h"
#include "tests/support/BoardText.h"
#include "toolkit/qt/controls/FormTimer.h"
#include "toolkit/qt/controls/MessageBox.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kobant::monkey {
namespace {

class PressBeforeTheDragWatchTest : public ::testing::Test {
protected:
    PressBeforeTheDragWatchTest()
    {
        SetMessageBoxHook([](const std::string&, int16) {});
        window.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&window));
    }
    ~PressBeforeTheDragWatchTest() override { SetMessageBoxHook({}); }

    QPoint At(int cell) const
    {
        return window.board()->mapTo(&window, window.board()->CellRect(static_cast<int16>(cell)).center());
    }
    void Press(int cell) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, At(cell)); }
    void MoveTo(int cell) { QTest::mouseMove(window.windowHandle(), At(cell)); }
    void Release(int cell) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, At(cell)); }
    void ReleaseOffTheWindow() { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(-20, 60)); }
    void WatchTicks() { window.game().dTimer_Timer(); }

    std::string Board() const
    {
        return kobant::testing::BoardText(window.pin(), window.game().settings.MaxPinWidth, window.Pictures());
    }

    frmMain window;
    QuietGameTimers quiet{window.CntTimer(), window.dTimer(), sizeof(FormTimer)};
};

// Monkey seed 1, shrunk: press left on cell 5; release left over the gap
// below cell 19; press left on cell 13.
TEST_F(PressBeforeTheDragWatchTest, NoPegStaysLiftedOnceBothAreDown)
{
    Press(5);  // no legal jump: nothing is marked
    ReleaseOffTheWindow();
    Press(13);
    Release(13);  // a refused drop
    WatchTicks();
    EXPECT_EQ(Board(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(window.dTimer().Enabled());
}

// Monkey seed 7, shrunk: press left on cell 3; release left off the window;
// press on cell 8: cell 1 stays "ok" though no jump from cell 8 lands there.
TEST_F(PressBeforeTheDragWatchTest, TheSecondPegCannotLandWhereOnlyTheFirstCould)
{
    Press(3);  // cell 1 is marked: 3 over 2 into 1
    ReleaseOffTheWindow();
    Press(9);  // 9 has no legal jump, but 1 lies at a jump offset from it (8 = 2W - 2)
    MoveTo(1);
    Release(1);
    WatchTicks();
    EXPECT_EQ(Board(), ".oooo ooooo ooooo ooooo ooooo") << "9 is no neighbour of 1: no jump joins them";
    EXPECT_EQ(window.game().fields().UndoTo, 0);
    EXPECT_FALSE(window.menuUndo().action()->isEnabled());
}

// Fuzzer, shrunk: press left on cell 3; move to cell 1; release off the
// board; press right on cell 1: the hole marked "ok" is lifted as a peg.
TEST_F(PressBeforeTheDragWatchTest, TheMarkedHoleIsNoPegToLift)
{
    Press(3);
    MoveTo(1);
    ReleaseOffTheWindow();
    Press(1);
    ReleaseOffTheWindow();
    WatchTicks();
    EXPECT_EQ(Board(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(window.pin()[1].picture, window.Pictures().nonIcon) << "the hole shows a peg";
}

} // namespace
} // namespace kobant::monkey
