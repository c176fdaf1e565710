// SPDX-License-Identifier: GPL-3.0-or-later
// One move with the mouse on the real window: pick-up, hover feedback, drop.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QGuiApplication>

#include <utility>
#include <vector>

namespace kobant::gui {
namespace {

using Jumps = std::vector<std::pair<int16, int16>>;

TEST_F(MainWindowTest, PickUpLiftsThePegMarksItsLandingCellsAndStartsBothTimers)
{
    PickUp(13);
    EXPECT_EQ(BoardText(), "*oooo ooooo oo@oo ooooo ooooo");
    EXPECT_EQ(fields().DragPin, 13);
    EXPECT_EQ(pin()[13].DragIcon, icons().pindragIcon);
    EXPECT_TRUE(window.board()->Dragging());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window.dTimer().Enabled());
    EXPECT_TRUE(window.CntTimer().Enabled());
}

TEST_F(MainWindowTest, PegWithoutAJumpIsPickedUpAllTheSame)
{
    PickUp(25);
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo oooo@");
    EXPECT_TRUE(window.dTimer().Enabled());
    EXPECT_TRUE(window.CntTimer().Enabled());
    DropOn(1);
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
}

TEST_F(MainWindowTest, PressOnAHoleOrBesideTheCellsDoesNothing)
{
    const QPoint hole = CellPoint(1);
    const QPoint gap = (CellPoint(1) + CellPoint(2)) / 2;
    for (const QPoint at : {hole, gap, StripPoint()}) {
        mouse.Press(at);
        EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
        EXPECT_FALSE(window.board()->Dragging());
        EXPECT_FALSE(window.dTimer().Enabled());
        EXPECT_FALSE(window.CntTimer().Enabled());
        mouse.Release(at);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, HoverLightsOnlyALegalLandingCell)
{
    PickUp(13);
    mouse.Move(CellPoint(1));
    EXPECT_EQ(BoardText(), "^oooo ooooo oo@oo ooooo ooooo");
    mouse.Move(CellPoint(1) + QPoint(4, 4));  // moving within the cell
    EXPECT_EQ(BoardText(), "^oooo ooooo oo@oo ooooo ooooo");
    mouse.Move(CellPoint(2));
    EXPECT_EQ(BoardText(), "*oooo ooooo oo@oo ooooo ooooo");
    mouse.Move(CellPoint(13));
    EXPECT_EQ(BoardText(), "*oooo ooooo oo@oo ooooo ooooo");
    mouse.Move(CellPoint(1));
    EXPECT_EQ(BoardText(), "^oooo ooooo oo@oo ooooo ooooo");
}

struct JumpCase {
    const char* name;
    Jumps before;  // jumps that make the board
    int16 from, to;
    const char* board;     // afterwards
    const char* takeBack;  // afterwards
};

class JumpTest : public MainWindowTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, DropOnAMarkedCellMakesTheJump)
{
    for (const auto& [from, to] : GetParam().before)
        Jump(from, to);
    Jump(GetParam().from, GetParam().to);
    EXPECT_EQ(BoardText(), GetParam().board);
    EXPECT_EQ(TakeBack(), GetParam().takeBack);
    EXPECT_FALSE(window.board()->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_TRUE(window.CntTimer().Enabled());
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PegDrag, JumpTest,
    ::testing::Values(JumpCase{"Left", {}, 3, 1, "o..oo ooooo ooooo ooooo ooooo", "3 1 2 enabled"},
                      JumpCase{"Up", {}, 11, 1, "ooooo .oooo .oooo ooooo ooooo", "11 1 6 enabled"},
                      JumpCase{"UpLeft", {}, 13, 1, "ooooo o.ooo oo.oo ooooo ooooo", "13 1 7 enabled"},
                      JumpCase{"DownLeft", {{11, 1}}, 3, 11, "oo.oo ..ooo ooooo ooooo ooooo", "3 11 7 enabled"},
                      JumpCase{"UpAfterTwoJumps", {{11, 1}, {3, 11}}, 13, 3, "ooooo ...oo oo.oo ooooo ooooo",
                               "13 3 8 enabled"}),
    ByCaseName());

struct GripCase {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
};

class GripTest : public MainWindowTest, public ::testing::WithParamInterface<GripCase> {};

TEST_P(GripTest, AnyButtonAndModifierPicksUpAndJumps)
{
    PickUp(13, GetParam().button, GetParam().modifiers);
    EXPECT_EQ(BoardText(), "*oooo ooooo oo@oo ooooo ooooo");
    DropOn(1, GetParam().button);
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");
}

INSTANTIATE_TEST_SUITE_P(PegDrag, GripTest,
                         ::testing::Values(GripCase{"LeftButton", Qt::LeftButton, {}},
                                           GripCase{"RightButton", Qt::RightButton, {}},
                                           GripCase{"WithShift", Qt::LeftButton, Qt::ShiftModifier},
                                           GripCase{"WithControl", Qt::LeftButton, Qt::ControlModifier},
                                           GripCase{"RightWithAlt", Qt::RightButton, Qt::AltModifier}),
                         ByCaseName());

struct RefusedCase {
    const char* name;
    Jumps before;
    int16 from, to;
};

class RefusedDropTest : public MainWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDropTest, PutsThePegBackAndChangesNothing)
{
    for (const auto& [from, to] : GetParam().before)
        Jump(from, to);
    const std::string board = BoardText();
    const std::string takeBack = TakeBack();
    PickUp(GetParam().from);
    mouse.Move(CellPoint(GetParam().to));
    EXPECT_EQ(BoardText().find('^'), std::string::npos) << "no light on a cell that is no landing cell";
    mouse.Release(CellPoint(GetParam().to));
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(TakeBack(), takeBack);
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_TRUE(window.CntTimer().Enabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    PegDrag, RefusedDropTest,
    ::testing::Values(RefusedCase{"OnTheLiftedPegItself", {}, 13, 13},
                      RefusedCase{"OnAPeg", {}, 13, 2},
                      RefusedCase{"OnAHoleOutOfReach", {}, 25, 1},
                      RefusedCase{"OnAHoleBeyondAHole", {{11, 1}}, 16, 6},
                      // 5 + 2 is 7, but 7 starts the next row.
                      RefusedCase{"OnAHoleTheRowWrapsTo", {{13, 1}}, 5, 7}),
    ByCaseName());

} // namespace
} // namespace kobant::gui
