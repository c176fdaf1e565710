// SPDX-License-Identifier: GPL-3.0-or-later
// The reference board is the oracle of the random-event test and the fuzzer:
// it must agree with the rules' own worked examples, or it proves nothing.

#include "tests/monkey/model/ReferenceBoard.h"

#include <gtest/gtest.h>

namespace kobant::model {
namespace {

struct JumpCase {
    int width, height, from, to;
    bool legal;
    const char* why;
};

// On full boards with a single hole at the landing cell.
constexpr JumpCase Cases[] = {
    {5, 5, 13, 1, true, "up and left over 7"},
    {5, 5, 3, 13, true, "down over 8"},
    {5, 5, 13, 3, true, "up over 8"},
    {5, 5, 4, 6, false, "right from the row's end wraps into row 2"},
    {5, 5, 9, 21, false, "down and right would land in row 5, column 1"},
    {5, 5, 16, 4, false, "up and left from column 1 wraps"},
    {5, 5, 22, 32, false, "below the board"},
    {5, 5, 2, 0, false, "above the board"},
    {5, 5, 9, 1, false, "offset 8 from column 4 of row 2 reaches column 1 of row 1"},
    {5, 5, 13, 13, false, "onto itself"},
    {5, 5, 13, 12, false, "a neighbour, not two away"},
    {1, 5, 1, 3, true, "one column: down only"},
    {1, 5, 3, 5, true, "one column: down only"},
    {2, 5, 1, 3, false, "two columns: offset 2 is the next row"},
    {2, 5, 1, 5, true, "two columns: down over 3"},
    {3, 3, 1, 3, true, "three columns: right"},
    {3, 3, 1, 9, true, "three columns: down and right"},
    {3, 3, 3, 7, true, "three columns: down and left"},
    {3, 3, 2, 8, true, "three columns: from column 2 only up and down"},
    {3, 3, 2, 4, false, "three columns: offset 2 from column 2 wraps"},
    {5, 1, 1, 3, true, "one row: right"},
    {5, 1, 3, 1, true, "one row: left"},
    {2, 2, 1, 4, false, "two by two: nothing lies two away"},
};

TEST(ReferenceBoardTest, JumpsAreLegalExactlyAlongRowsColumnsAndDiagonals)
{
    for (const JumpCase& c : Cases) {
        const bool inside = c.to >= 1 && c.to <= c.width * c.height;
        ReferenceBoard board(c.width, c.height, inside ? c.to : 1);
        EXPECT_EQ(board.Legal(c.from, c.to), c.legal) << c.width << " x " << c.height << ", " << c.from << " to "
                                                      << c.to << ": " << c.why;
    }
}

TEST(ReferenceBoardTest, AJumpNeedsAPegToJumpOverAndAHoleToLandIn)
{
    ReferenceBoard board(5, 5, 1);
    board.SetPeg(7, false);
    EXPECT_FALSE(board.Legal(13, 1)) << "no peg on 7";
    board.SetPeg(7, true);
    board.SetPeg(13, false);
    EXPECT_FALSE(board.Legal(13, 1)) << "no peg on 13";
    board.SetPeg(13, true);
    board.SetPeg(1, true);
    EXPECT_FALSE(board.Legal(13, 1)) << "1 is not empty";
}

TEST(ReferenceBoardTest, AJumpMovesOnePegAndRemovesTheOneJumpedOver)
{
    ReferenceBoard board(5, 5, 1);
    EXPECT_EQ(board.Landings(3), std::vector<int>{1});
    EXPECT_EQ(board.Landings(11), std::vector<int>{1});
    EXPECT_EQ(board.Landings(13), std::vector<int>{1});
    board.Jump(13, 1);
    EXPECT_TRUE(board.Peg(1));
    EXPECT_FALSE(board.Peg(7));
    EXPECT_FALSE(board.Peg(13));
    EXPECT_EQ(board.Pegs(), 23);
}

TEST(ReferenceBoardTest, SmallBoardsHaveNoJumpAtAll)
{
    for (int width = 1; width <= 2; ++width)
        for (int height = 1; height <= 2; ++height)
            for (int hole = 1; hole <= width * height; ++hole)
                EXPECT_FALSE(ReferenceBoard(width, height, hole).AnyJump()) << width << " x " << height;
    EXPECT_TRUE(ReferenceBoard(3, 1, 1).AnyJump());
    EXPECT_TRUE(ReferenceBoard(1, 3, 3).AnyJump());
}

} // namespace
} // namespace kobant::model
