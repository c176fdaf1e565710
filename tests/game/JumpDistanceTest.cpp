// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a cell lies at one of the eight jump offsets from the drag source:
// plain index arithmetic, without bounds, positions or states.

#include "game/JumpRules.h"

#include <gtest/gtest.h>

#include <set>

namespace kobant::testing {
namespace {

std::set<int> CellsAtJumpDistance(int16 dragPin, int16 width, int16 cells)
{
    std::set<int> found;
    for (int16 cell = 1; cell <= cells; ++cell) {
        const int16 answer = IsJumpDistance(dragPin, cell, width);
        EXPECT_TRUE(answer == True16 || answer == False16) << answer;
        if (answer == True16)
            found.insert(cell);
    }
    return found;
}

TEST(JumpDistanceTest, FromTheCentreOfTheDefaultBoard)
{
    EXPECT_EQ(CellsAtJumpDistance(13, 5, 25), (std::set<int>{1, 3, 5, 11, 15, 21, 23, 25}));
}

TEST(JumpDistanceTest, WrappedOffsetsCountToo)
{
    // From cell 5 the offsets +2 and +8 reach 7 and 13 in the next row.
    EXPECT_EQ(CellsAtJumpDistance(5, 5, 25), (std::set<int>{3, 7, 13, 15, 17}));
}

TEST(JumpDistanceTest, OnOneColumnTheSourceItselfAndCellsFourRowsAwayCount)
{
    EXPECT_EQ(CellsAtJumpDistance(5, 1, 9), (std::set<int>{1, 3, 5, 7, 9}));
}

TEST(JumpDistanceTest, OnTwoColumnsCellsOneAndThreeRowsAwayInTheColumnCount)
{
    EXPECT_EQ(CellsAtJumpDistance(7, 2, 14), (std::set<int>{1, 3, 5, 9, 11, 13}));
}

TEST(JumpDistanceTest, NoBoundsAreApplied)
{
    EXPECT_EQ(IsJumpDistance(1, -11, 5), True16);
    EXPECT_EQ(IsJumpDistance(25, 37, 5), True16);
    EXPECT_EQ(IsJumpDistance(1, 0, 5), False16);
}

} // namespace
} // namespace kobant::testing
