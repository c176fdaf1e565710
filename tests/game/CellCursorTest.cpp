// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cell cursor on boards as the game lays them out: it steps
// within the rows the cells lie in and never wraps, and a new board keeps it
// on its cell while that exists.

#include "GameFixture.h"
#include "toolkit/CellCursor.h"

#include <vector>

namespace kobant::testing {
namespace {

struct Walk {
    const char* name;
    int width, height;
    std::vector<Step> steps;
    std::vector<int> cells;  // where the cursor is after each step
};

class CellCursorTest : public GameTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(CellCursorTest, StepsWithinTheRowsAndStopsAtTheEdges)
{
    const Walk& walk = GetParam();
    StartBoard(walk.width, walk.height);
    CellCursor cursor;
    std::vector<int> seen;
    for (const Step step : walk.steps) {
        cursor.Move(step, form.pin());
        seen.push_back(cursor.Index());
    }
    EXPECT_EQ(seen, walk.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, CellCursorTest,
    ::testing::Values(
        Walk{"AroundTheDefaultBoard", 5, 5,
             {Step::Up, Step::Left, Step::Right, Step::Right, Step::Right, Step::Right, Step::Right, Step::Down,
              Step::Down, Step::Down, Step::Down, Step::Down, Step::Left},
             {1, 1, 2, 3, 4, 5, 5, 10, 15, 20, 25, 25, 24}},
        Walk{"RightEdgeDoesNotWrapIntoTheNextRow", 3, 2, {Step::Right, Step::Right, Step::Right, Step::Down},
             {2, 3, 3, 6}},
        Walk{"OneColumn", 1, 4, {Step::Right, Step::Left, Step::Down, Step::Down, Step::Down, Step::Down, Step::Up},
             {1, 1, 2, 3, 4, 4, 3}},
        Walk{"OneRow", 4, 1, {Step::Down, Step::Up, Step::Right, Step::Right, Step::Right, Step::Right},
             {1, 1, 2, 3, 4, 4}},
        Walk{"OneCell", 1, 1, {Step::Up, Step::Down, Step::Left, Step::Right}, {1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<Walk>& info) { return info.param.name; });

TEST_F(GameTest, ANewBoardKeepsTheCursorOnItsCellWhileThatExists)
{
    StartBoard(5, 5);
    CellCursor cursor;
    for (int i = 0; i < 3; ++i)
        cursor.Move(Step::Down, form.pin());
    ASSERT_EQ(cursor.Index(), 16);
    StartBoard(4, 4);
    cursor.Reloaded(form.pin());
    EXPECT_EQ(cursor.Index(), 16) << "the 4 x 4 board has a cell 16";
    StartBoard(3, 3);
    cursor.Reloaded(form.pin());
    EXPECT_EQ(cursor.Index(), 1);
}

} // namespace
} // namespace kobant::testing
