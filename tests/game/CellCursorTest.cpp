// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cell cursor on boards as the game lays them out: it steps
// within the rows the cells lie in and never wraps, and a new board keeps its
// row and column.

#include "GameFixture.h"
#include "toolkit/CellCursor.h"

#include <ostream>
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

// A new board keeps the cursor's row and column; where the board has no
// such row or column, the nearest it has.
struct Rebuild {
    const char* name;
    int width, height;            // the first board
    std::vector<Step> steps;      // from cell 1
    int newWidth, newHeight;      // the next
    int cell;                     // the cursor's cell on it
    friend void PrintTo(const Rebuild& r, std::ostream* out) { *out << r.name; }
};

class CursorOnANewBoardTest : public GameTest, public ::testing::WithParamInterface<Rebuild> {};

TEST_P(CursorOnANewBoardTest, KeepsItsRowAndColumn)
{
    const Rebuild& r = GetParam();
    StartBoard(r.width, r.height);
    CellCursor cursor;
    for (const Step step : r.steps)
        cursor.Move(step, form.pin());
    StartBoard(r.newWidth, r.newHeight);
    cursor.Reloaded(form.pin());
    EXPECT_EQ(cursor.Index(), r.cell);
    cursor.Reloaded(form.pin());
    EXPECT_EQ(cursor.Index(), r.cell) << "the same board again moves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, CursorOnANewBoardTest,
    ::testing::Values(
        Rebuild{"Row2Column2OnAWiderBoard", 5, 5, {Step::Down, Step::Right}, 7, 7, 9},
        Rebuild{"Row2Column2OnANarrowerBoard", 5, 5, {Step::Down, Step::Right}, 3, 3, 5},
        Rebuild{"TheSameSize", 5, 5, {Step::Down, Step::Down, Step::Right}, 5, 5, 12},
        Rebuild{"PastTheLastColumn", 5, 5, {Step::Right, Step::Right, Step::Right, Step::Right, Step::Down}, 3, 5, 6},
        Rebuild{"PastTheLastRow", 5, 5, {Step::Down, Step::Down, Step::Down, Step::Right}, 4, 2, 6},
        Rebuild{"PastBoth", 7, 7, {Step::Down, Step::Down, Step::Down, Step::Down, Step::Right, Step::Right}, 2, 2, 4},
        Rebuild{"OntoOneCell", 5, 5, {Step::Down, Step::Right}, 1, 1, 1},
        Rebuild{"FromOneColumnToFive", 1, 5, {Step::Down, Step::Down}, 5, 5, 11}),
    [](const ::testing::TestParamInfo<Rebuild>& info) { return info.param.name; });

} // namespace
} // namespace kobant::testing
