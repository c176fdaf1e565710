// SPDX-License-Identifier: GPL-3.0-or-later
// One move: pick-up, hover, drop, and the watch for a release off the cells.

#include "GameFixture.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class PegDragTest : public GameTest {
protected:
    void SetUp() override
    {
        StartBoard(5, 5);
        form.reported.clear();
    }

    void Hover(int cell, int16 state) { game.pin_DragOver(static_cast<int16>(cell), 10, 10, state); }
};

TEST_F(PegDragTest, APressOnAnEmptyHoleOrAHiddenCellDoesNothing)
{
    form.pin().SetVisible(13, false);
    for (int pressed : {1, 13}) {
        PickUp(pressed);
        EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
        EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
        EXPECT_FALSE(form.dTimer().enabled);
        EXPECT_FALSE(form.CntTimer().enabled);
        EXPECT_EQ(form.dragsBegun, 0);
        EXPECT_EQ(game.fields().DragPin, 0);
        EXPECT_EQ(game.LiftedPeg(), 0);
        EXPECT_EQ(form.reported, Outcomes{}) << "nothing is picked up";
    }
}

TEST_F(PegDragTest, APickUpMarksTheLandingCellsAndLiftsThePeg)
{
    Lay("..... .ooo. .ooo. .ooo. .....");
    PickUp(13);
    EXPECT_EQ(game.fields().DragPin, 13);
    EXPECT_EQ(Tags(), "*.*.* .ooo. *ooo* .ooo. *.*.*");
    EXPECT_EQ(Pictures(), "..... .ooo. .o@o. .ooo. .....");
    EXPECT_EQ(cell(13).DragIcon, &form.dragPicture);
    EXPECT_TRUE(form.dTimer().enabled);
    EXPECT_TRUE(form.CntTimer().enabled);
    EXPECT_EQ(form.dragsBegun, 1);
    EXPECT_EQ(game.LiftedPeg(), 13);
    EXPECT_EQ(form.reported, Outcomes{outcome::PickedUp{13}});
}

TEST_F(PegDragTest, AnyButtonAndAnyModifierPickUp)
{
    for (int16 button : {1, 2, 4}) {
        for (int16 shift : {0, 1, 2, 4, 7}) {
            StartBoard(5, 5);
            game.pin_MouseDown(3, button, shift, 0, 0);
            EXPECT_EQ(Tags(), "*oooo ooooo ooooo ooooo ooooo") << button << ", " << shift;
            EXPECT_TRUE(form.dTimer().enabled);
        }
    }
}

TEST_F(PegDragTest, APegWithoutAJumpIsPickedUpButEveryDropPutsItBack)
{
    PickUp(12);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_TRUE(form.dTimer().enabled);
    EXPECT_TRUE(form.CntTimer().enabled);
    EXPECT_EQ(form.dragsBegun, 1);
    for (int target = 1; target <= 25; ++target) {
        PickUp(12);
        DropOn(target);
        ASSERT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo") << target;
        ASSERT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo") << target;
    }
}

TEST_F(PegDragTest, ALegalLandingCellLightsUpWhileThePegIsOverIt)
{
    Lay(".oooo ooooo ooooo ooooo ooooo");
    PickUp(13);
    Hover(1, 0);
    EXPECT_EQ(cell(1).picture, &form.okPicture);
    Hover(1, 2);
    EXPECT_EQ(cell(1).picture, &form.okPicture);
    Hover(1, 1);
    EXPECT_EQ(cell(1).picture, &form.nonPicture);
    Hover(1, 2);
    EXPECT_EQ(cell(1).picture, &form.nonPicture);
    EXPECT_EQ(cell(1).Tag, CellTag::Ok);
}

TEST_F(PegDragTest, NoOtherCellChangesWhileThePegIsOverIt)
{
    Lay(".oo.o ooooo ooooo ooo.o oooo.");
    PickUp(13);
    ASSERT_EQ(Tags(), "*oo.o ooooo ooooo ooo.o oooo.");
    form.pin().SetTag(4, CellTag::Ok);  // marked, but not at jump distance
    const std::string pictures = Pictures();
    for (int over : {13, 12, 3, 4, 25}) {
        for (int16 state : {0, 1, 2}) {
            Hover(over, state);
            EXPECT_EQ(Pictures(), pictures) << "over " << over << ", state " << state;
        }
    }
}

TEST_F(PegDragTest, ADropOnAMarkedCellJumps)
{
    Lay("oo.oo ooooo ooooo ooooo ooooo");
    PickUp(13);
    Hover(3, 0);
    DropOn(3);
    EXPECT_EQ(Tags(), "ooooo oo.oo oo.oo ooooo ooooo");
    EXPECT_EQ(Pictures(), "ooooo oo.oo oo.oo ooooo ooooo");
    EXPECT_EQ(game.fields().UndoFrom, 13);
    EXPECT_EQ(game.fields().UndoTo, 3);
    EXPECT_EQ(game.fields().UndoMid, 8);
    EXPECT_TRUE(form.menuUndo().enabled);
    EXPECT_FALSE(form.dTimer().enabled);
    EXPECT_TRUE(form.CntTimer().enabled);
    EXPECT_EQ(game.LiftedPeg(), 0);
    EXPECT_EQ(form.reported, (Outcomes{outcome::PickedUp{13}, outcome::Jumped{13, 8, 3}}));
}

TEST_F(PegDragTest, AJumpClearsTheOtherMarksAndRemovesOnlyTheJumpedPeg)
{
    Lay("..... .ooo. .ooo. .ooo. .....");
    PickUp(13);
    DropOn(1);
    EXPECT_EQ(Tags(), "o.... ..oo. .o.o. .ooo. .....");
    EXPECT_EQ(Pictures(), "o.... ..oo. .o.o. .ooo. .....");
    EXPECT_EQ(game.fields().UndoMid, 7);
}

struct RefusedDrop {
    const char* name;
    int target;
};

class RefusedDropTest : public PegDragTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, PutsThePegBackAndLeavesTheGameAsItWas)
{
    Play(3, 1);  // a move to take back, and the clock running
    const char* board = "o.ooo ooooo oo..o ooooo oooo.";
    Lay(board);
    PickUp(12);
    ASSERT_EQ(Tags(), "o*ooo ooooo oo..o ooooo oooo.");
    const std::string name = GetParam().name;
    if (name == "MarkedButHidden")
        form.pin().SetVisible(2, false);
    if (name == "MarkedButNotAtJumpDistance")
        form.pin().SetTag(25, CellTag::Ok);

    DropOn(GetParam().target);
    EXPECT_EQ(Tags(), board);
    EXPECT_EQ(Pictures(), "o.ooo ooooo oo..o ooooo oooo.");
    EXPECT_EQ(game.fields().UndoFrom, 3);
    EXPECT_EQ(game.fields().UndoTo, 1);
    EXPECT_EQ(game.fields().UndoMid, 2);
    EXPECT_TRUE(form.menuUndo().enabled);
    EXPECT_FALSE(form.dTimer().enabled);
    EXPECT_TRUE(form.CntTimer().enabled);
    EXPECT_EQ(game.LiftedPeg(), 0);
    ASSERT_FALSE(form.reported.empty());
    EXPECT_EQ(form.reported.back(), Outcome(outcome::Refused{static_cast<int16>(GetParam().target), 12}));
    EXPECT_TRUE(form.Ends().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedDropTest,
    ::testing::Values(RefusedDrop{"OnItself", 12}, RefusedDrop{"OnAPeg", 15}, RefusedDrop{"OnAPegAtJumpDistance", 22},
                      RefusedDrop{"OnAnUnmarkedHoleAtJumpDistance", 14}, RefusedDrop{"OnAHoleNextToIt", 13},
                      RefusedDrop{"MarkedButHidden", 2}, RefusedDrop{"MarkedButNotAtJumpDistance", 25}),
    [](const ::testing::TestParamInfo<RefusedDrop>& info) { return std::string(info.param.name); });

TEST_F(PegDragTest, NothingHappensWhileAButtonIsStillHeld)
{
    Lay(".oooo ooooo ooooo ooooo ooooo");
    PickUp(3);
    const struct {
        int16 left, right;
    } held[] = {{-32768, 0}, {0, -32768}, {1, 0}, {0, 1}, {-32767, -32767}};
    for (const auto& buttons : held) {
        form.leftButton = buttons.left;
        form.rightButton = buttons.right;
        game.dTimer_Timer();
        EXPECT_TRUE(form.dTimer().enabled);
        EXPECT_EQ(Tags(), "*oooo ooooo ooooo ooooo ooooo");
        EXPECT_EQ(cell(3).picture, &form.curPinPicture);
    }
    EXPECT_EQ(form.reported, Outcomes{outcome::PickedUp{3}});
}

// The watch asks for the left and the right button only: a peg lifted by
// the middle one goes back at its first tick, the button still held.
TEST_F(PegDragTest, TheMiddleButtonDoesNotKeepAPegLifted)
{
    Lay(".oooo ooooo ooooo ooooo ooooo");
    game.pin_MouseDown(3, 4, 0, 0, 0);
    Hover(1, 0);
    form.leftButton = form.rightButton = 0;
    form.middleButton = -32768;
    game.dTimer_Timer();
    EXPECT_FALSE(form.dTimer().enabled);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(form.reported, (Outcomes{outcome::PickedUp{3}, outcome::PutBack{3}}));
    game.pin_DragDrop(1, 0, 0);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo") << "a drop after the put-back makes no jump";
}

TEST_F(PegDragTest, AReleaseOffTheCellsPutsThePegBack)
{
    Lay(".oooo ooooo ooooo ooooo ooooo");
    PickUp(3);
    Hover(1, 0);
    form.leftButton = form.rightButton = 0;
    game.dTimer_Timer();
    EXPECT_FALSE(form.dTimer().enabled);
    EXPECT_TRUE(form.CntTimer().enabled);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(form.menuUndo().enabled);
    EXPECT_EQ(game.LiftedPeg(), 0);
    EXPECT_EQ(form.reported, (Outcomes{outcome::PickedUp{3}, outcome::PutBack{3}}));

    game.dTimer_Timer();  // a tick late: nothing is lifted, nothing to put back
    EXPECT_EQ(form.reported.size(), 2u);
}

// A command chosen while a peg is lifted puts it back, and says so; with
// nothing lifted it does nothing, here leaving the last jump's source empty.
TEST_F(PegDragTest, ACommandPutsALiftedPegBackOnce)
{
    PickUp(3);
    game.CancelDrag();
    EXPECT_FALSE(form.dTimer().enabled);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(game.LiftedPeg(), 0);
    EXPECT_EQ(form.reported, (Outcomes{outcome::PickedUp{3}, outcome::PutBack{3}}));

    Play(3, 1);
    form.reported.clear();
    game.CancelDrag();
    EXPECT_EQ(Tags(), "o..oo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), "o..oo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(form.reported, Outcomes{});
}

// A release off the cells waits for the drag watch's next tick; a press can
// come first. The marks of the first peg must not serve the second: here the
// hole in cell 1 would take peg 9 by a jump that wraps round the row end.
TEST_F(PegDragTest, APressBeforeTheDragWatchTicksPutsTheFirstPegBack)
{
    Lay(".oooo ooooo ooooo ooooo ooooo");
    PickUp(3);
    ASSERT_EQ(Tags(), "*oooo ooooo ooooo ooooo ooooo");
    PickUp(9);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooo@o ooooo ooooo ooooo");
    DropOn(1);
    EXPECT_EQ(Tags(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(form.menuUndo().enabled);
    // The first peg's put-back is part of the second press, not news of its own.
    EXPECT_EQ(form.reported, (Outcomes{outcome::PickedUp{3}, outcome::PickedUp{9}, outcome::Refused{1, 9}}));
}

TEST_F(PegDragTest, TheNextPegCanBePickedUpRightAfterAJump)
{
    Play(3, 1);
    Play(5, 3);
    EXPECT_EQ(Tags(), "o.o.. ooooo ooooo ooooo ooooo");
    EXPECT_EQ(game.fields().UndoFrom, 5);
}

} // namespace
} // namespace kobant::testing
