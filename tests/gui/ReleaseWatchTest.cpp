// SPDX-License-Identifier: GPL-3.0-or-later
// A peg let go anywhere but on a cell: the drag watch puts it back at its
// first tick with both buttons up. Its ticks are driven by hand.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QGuiApplication>

namespace kobant::gui {
namespace {

constexpr const char* Lifted = "*oooo ooooo oo@oo ooooo ooooo";
constexpr const char* PutBack = ".oooo ooooo ooooo ooooo ooooo";

enum class Place { Strip, RightOfTheWindow, AboveTheWindow };

struct ReleaseCase {
    const char* name;
    Qt::MouseButton button;
    Place where;
};

class ReleaseWatchTest : public MainWindowTest, public ::testing::WithParamInterface<ReleaseCase> {
protected:
    QPoint Where() const
    {
        switch (GetParam().where) {
        case Place::Strip: return StripPoint();
        case Place::RightOfTheWindow: return QPoint(window.width() + 40, 60);
        case Place::AboveTheWindow: break;
        }
        return QPoint(60, -30);
    }
};

TEST_P(ReleaseWatchTest, PutsThePegBackOnceTheButtonIsUp)
{
    PickUp(13, GetParam().button);
    mouse.Move(Where());
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), Lifted) << "nothing happens while the button is held";
    EXPECT_TRUE(window.dTimer().Enabled());

    mouse.Release(Where(), GetParam().button);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), PutBack);
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_TRUE(window.CntTimer().Enabled());

    Jump(13, 1);  // and the next move goes as usual
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
}

INSTANTIATE_TEST_SUITE_P(PegDrag, ReleaseWatchTest,
                         ::testing::Values(ReleaseCase{"OverTheStrip", Qt::LeftButton, Place::Strip},
                                           ReleaseCase{"RightOfTheWindow", Qt::LeftButton, Place::RightOfTheWindow},
                                           ReleaseCase{"AboveTheWindow", Qt::LeftButton, Place::AboveTheWindow},
                                           ReleaseCase{"RightButtonOverTheStrip", Qt::RightButton, Place::Strip}),
                         ByCaseName());

TEST_F(MainWindowTest, ReleaseWatchWaitsForBothButtons)
{
    PickUp(13, Qt::LeftButton);
    mouse.Move(StripPoint());
    mouse.Press(StripPoint(), Qt::RightButton);
    mouse.Release(StripPoint(), Qt::LeftButton);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), Lifted) << "the right button is still held";
    mouse.Release(StripPoint(), Qt::RightButton);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), PutBack);
}

// The watch asks for the left and the right button only: a peg the middle
// one lifts goes back at the first tick, and the pointer carries it no more.
TEST_F(MainWindowTest, TheMiddleButtonHoldsNoPegPastTheFirstTick)
{
    PickUp(13, Qt::MiddleButton);
    mouse.Move(CellPoint(1));
    EXPECT_EQ(BoardText(), "^oooo ooooo oo@oo ooooo ooooo");
    window.dTimer().Tick();
    EXPECT_EQ(BoardText(), PutBack);
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_FALSE(window.board()->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    DropOn(1, Qt::MiddleButton);
    EXPECT_EQ(BoardText(), PutBack) << "letting go over the hole makes no jump";
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
}

} // namespace
} // namespace kobant::gui
