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
    Lay(".xxxx xxxxx xxxxx xxxxx xxxxx");
    game.MarkJump(13, -12, -2);
    EXPECT_EQ(Tags(), "oxxxx xxxxx xxxxx xxxxx xxxxx");
    EXPECT_EQ(Pictures(), "npppp ppppp ppppp ppppp ppppp");  // the plain hole until hovered
}

TEST_F(JumpMarksTest, AnIllegalJumpMarksNothing)
{
    Lay("xxxxx .xxxx x..xx xxxxx xxxxx");
    game.MarkJump(4, 2, 0);    // wraps into cell 6
    game.MarkJump(14, -2, 0);  // over the empty cell 13
    game.MarkJump(25, -2, 0);  // onto the peg in cell 23
    game.MarkJump(2, -2, 0);   // off the board
    EXPECT_EQ(Tags(), "xxxxx .xxxx x..xx xxxxx xxxxx");
}

TEST_F(JumpMarksTest, AllEightDirectionsFromTheCentre)
{
    Lay("..... .xxx. .xxx. .xxx. .....");
    MarkAll(13);
    EXPECT_EQ(Tags(), "o.o.o .xxx. oxxxo .xxx. o.o.o");
}

TEST_F(JumpMarksTest, AMarkLeftFromAnEarlierDirectionDoesNotChangeALaterOne)
{
    // On one column only up and down can mark. Down and right then finds the
    // fresh mark in cell 7 to jump over and cell 9 empty, but four rows down.
    StartBoard(1, 9);
    Lay(". x . x x x . x .");
    for (const Jump& jump : Jumps(1))
        game.MarkJump(5, jump.offset, jump.rowStep);
    EXPECT_EQ(Tags(), ". x o x x x o x .");
}

TEST_F(JumpMarksTest, ClearingTurnsEveryMarkBackIntoAPlainHole)
{
    Lay("..... .xxx. .xxx. .xxx. .....");
    MarkAll(13);
    form.pin().SetPicture(1, &form.okPicture);  // the one under the pointer
    form.pin().SetPicture(13, &form.curPinPicture);

    game.ClearOkMarks();
    EXPECT_EQ(Tags(), "..... .xxx. .xxx. .xxx. .....");
    EXPECT_EQ(Pictures(), "nnnnn npppn npcpn npppn nnnnn");
}

TEST_F(JumpMarksTest, ClearingWithoutMarksChangesNothing)
{
    Lay("x.x.x .x.x. xx.xx ..... xxxxx");
    form.pin().SetPicture(3, &form.curPinPicture);
    const std::string tags = Tags(), pictures = Pictures();
    game.ClearOkMarks();
    EXPECT_EQ(Tags(), tags);
    EXPECT_EQ(Pictures(), pictures);
}

} // namespace
} // namespace kobant::testing
