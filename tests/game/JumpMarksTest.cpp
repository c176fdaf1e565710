// SPDX-License-Identifier: GPL-3.0-or-later
// The "ok" marks on the landing cells of the peg being dragged.

#include "GameFixture.h"
#include "game/JumpTable.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class JumpMarksTest : public GameTest {
protected:
    void SetUp() override { StartBoard(5, 5); }

    void MarkAll(int source)
    {
        for (const Jump& jump : Jumps(5))
            game.MarkJump(static_cast<int16>(source), jump.offset, jump.rowStep);
    }
};

TEST_F(JumpMarksTest, ALegalJumpMarksItsLandingCellAndNothingElse)
{
    Lay(".oooo ooooo ooooo ooooo ooooo");
    game.MarkJump(13, -12, -2);
    EXPECT_EQ(Tags(), "*oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(Pictures(), ".oooo ooooo ooooo ooooo ooooo");  // the plain hole until hovered
}

TEST_F(JumpMarksTest, AnIllegalJumpMarksNothing)
{
    Lay("ooooo .oooo o..oo ooooo ooooo");
    game.MarkJump(4, 2, 0);    // wraps into cell 6
    game.MarkJump(14, -2, 0);  // over the empty cell 13
    game.MarkJump(25, -2, 0);  // onto the peg in cell 23
    game.MarkJump(2, -2, 0);   // off the board
    EXPECT_EQ(Tags(), "ooooo .oooo o..oo ooooo ooooo");
}

TEST_F(JumpMarksTest, AllEightDirectionsFromTheCentre)
{
    Lay("..... .ooo. .ooo. .ooo. .....");
    MarkAll(13);
    EXPECT_EQ(Tags(), "*.*.* .ooo. *ooo* .ooo. *.*.*");
}

TEST_F(JumpMarksTest, AMarkLeftFromAnEarlierDirectionDoesNotChangeALaterOne)
{
    // On one column only up and down can mark. Down and right then finds the
    // fresh mark in cell 7 to jump over and cell 9 empty, but four rows down.
    StartBoard(1, 9);
    Lay(". o . o o o . o .");
    for (const Jump& jump : Jumps(1))
        game.MarkJump(5, jump.offset, jump.rowStep);
    EXPECT_EQ(Tags(), ". o * o o o * o .");
}

TEST_F(JumpMarksTest, ClearingTurnsEveryMarkBackIntoAPlainHole)
{
    Lay("..... .ooo. .ooo. .ooo. .....");
    MarkAll(13);
    form.pin().SetPicture(1, &form.okPicture);  // the one under the pointer
    form.pin().SetPicture(13, &form.curPinPicture);

    game.ClearOkMarks();
    EXPECT_EQ(Tags(), "..... .ooo. .ooo. .ooo. .....");
    EXPECT_EQ(Pictures(), "..... .ooo. .o@o. .ooo. .....");
}

TEST_F(JumpMarksTest, ClearingWithoutMarksChangesNothing)
{
    Lay("o.o.o .o.o. oo.oo ..... ooooo");
    form.pin().SetPicture(3, &form.curPinPicture);
    const std::string tags = Tags(), pictures = Pictures();
    game.ClearOkMarks();
    EXPECT_EQ(Tags(), tags);
    EXPECT_EQ(Pictures(), pictures);
}

} // namespace
} // namespace kobant::testing
