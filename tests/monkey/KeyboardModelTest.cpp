// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and focus models are the random-event test's oracle for the
// keys: they must agree with worked examples of the rules, or they prove
// nothing.

#include "tests/monkey/model/KeyboardModel.h"
#include "tests/monkey/model/FocusModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace kobant::model {
namespace {

struct StepCase {
    int width, height, from;
    Arrow arrow;
    int to;
    const char* why;
};

constexpr StepCase Steps[] = {
    {5, 5, 13, Arrow::Up, 8, "up a row"},
    {5, 5, 13, Arrow::Down, 18, "down a row"},
    {5, 5, 13, Arrow::Left, 12, "left"},
    {5, 5, 13, Arrow::Right, 14, "right"},
    {5, 5, 3, Arrow::Up, 3, "the top row stops it"},
    {5, 5, 23, Arrow::Down, 23, "the bottom row stops it"},
    {5, 5, 11, Arrow::Left, 11, "no wrapping into the row above"},
    {5, 5, 10, Arrow::Right, 10, "no wrapping into the row below"},
    {1, 5, 3, Arrow::Right, 3, "one column: nowhere sideways"},
    {1, 5, 3, Arrow::Down, 4, "one column: down"},
    {5, 1, 3, Arrow::Down, 3, "one row: nowhere up or down"},
    {5, 1, 5, Arrow::Right, 5, "one row: its end"},
    {1, 1, 1, Arrow::Up, 1, "a single cell"},
};

KeyboardModel At(int cell, int width, int cells)
{
    // From cell 1, by the arrows alone.
    KeyboardModel keys;
    while (keys.Cursor() + width <= cell)
        keys.Step(Arrow::Down, width, cells, false);
    while (keys.Cursor() < cell)
        keys.Step(Arrow::Right, width, cells, false);
    return keys;
}

TEST(KeyboardModelTest, TheCursorStepsOneCellAndStopsAtTheEdges)
{
    for (const StepCase& c : Steps) {
        KeyboardModel keys = At(c.from, c.width, c.width * c.height);
        ASSERT_EQ(keys.Cursor(), c.from) << c.why;
        EXPECT_TRUE(keys.Step(c.arrow, c.width, c.width * c.height, false).empty()) << "nothing is held";
        EXPECT_EQ(keys.Cursor(), c.to) << c.width << " x " << c.height << ": " << c.why;
        EXPECT_TRUE(keys.Shown()) << "an arrow shows the cursor, moved or not";
    }
}

bool Same(const std::vector<CellEvent>& a, const std::vector<CellEvent>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].cell != b[i].cell || a[i].state != b[i].state)
            return false;
    return true;
}

TEST(KeyboardModelTest, AHeldPegLeavesOneCellEntersTheNextAndIsDroppedUnderTheCursor)
{
    using Kind = KeyboardModel::Activation::Kind;
    KeyboardModel keys = At(13, 5, 25);
    const KeyboardModel::Activation press = keys.Activate(false, false);
    EXPECT_EQ(press.kind, Kind::MouseDown);
    EXPECT_EQ(press.cell, 13);
    EXPECT_TRUE(Same(keys.HoldBegun(), {{CellEvent::Kind::DragOver, 13, 0}}));
    EXPECT_EQ(keys.Activate(true, false).kind, Kind::Nothing) << "a repeat of the key presses nothing";
    EXPECT_TRUE(Same(keys.Step(Arrow::Up, 5, 25, false),
                     {{CellEvent::Kind::DragOver, 13, 1}, {CellEvent::Kind::DragOver, 8, 0}}));
    EXPECT_TRUE(keys.Step(Arrow::Up, 5, 25, false).size() == 2);
    EXPECT_TRUE(keys.Step(Arrow::Up, 5, 25, false).empty()) << "stopped at the edge, it leaves no cell";
    const KeyboardModel::Activation drop = keys.Activate(false, false);
    EXPECT_EQ(drop.kind, Kind::Drop);
    EXPECT_EQ(drop.cell, 3);
    EXPECT_FALSE(keys.Holding());
}

TEST(KeyboardModelTest, EscapeAndAPressOnTheBoardEndAHoldAndOnlyThePressHidesTheCursor)
{
    KeyboardModel keys = At(7, 5, 25);
    static_cast<void>(keys.Activate(false, false));
    static_cast<void>(keys.HoldBegun());
    EXPECT_TRUE(keys.Escape());
    EXPECT_FALSE(keys.Holding());
    EXPECT_TRUE(keys.Shown());
    EXPECT_FALSE(keys.Escape()) << "with nothing held Escape is not the board's";
    static_cast<void>(keys.Activate(false, false));
    static_cast<void>(keys.HoldBegun());
    keys.BoardPressed();
    EXPECT_FALSE(keys.Holding());
    EXPECT_FALSE(keys.Shown());
}

TEST(KeyboardModelTest, WhileTheMouseCarriesAPegTheKeysMoveNothing)
{
    KeyboardModel keys = At(7, 5, 25);
    EXPECT_TRUE(keys.Step(Arrow::Right, 5, 25, true).empty());
    EXPECT_EQ(keys.Cursor(), 7);
    EXPECT_EQ(keys.Activate(false, true).kind, KeyboardModel::Activation::Kind::Nothing);
    EXPECT_FALSE(keys.ShownKnown());
}

TEST(KeyboardModelTest, ANewBoardKeepsTheCursorsRowAndColumnOrTheNearest)
{
    KeyboardModel keys = At(7, 5, 25);  // row 2, column 2
    keys.NewBoard(5, 7, 49);
    EXPECT_EQ(keys.Cursor(), 9) << "row 2, column 2 of 7 x 7";
    keys = At(25, 5, 25);  // row 5, column 5
    keys.NewBoard(5, 3, 6);
    EXPECT_EQ(keys.Cursor(), 6) << "the last row and column of 3 x 2";
    keys.NewBoard(3, 1, 1);
    EXPECT_EQ(keys.Cursor(), 1);
}

struct FocusCase {
    Focus from;
    bool forward;
    Focus to;
};

TEST(FocusModelTest, TabGoesRoundTheStartButtonAndTheBoard)
{
    constexpr FocusCase cases[] = {
        {Focus::Board, true, Focus::StartButton}, {Focus::Board, false, Focus::StartButton},
        {Focus::StartButton, true, Focus::Board}, {Focus::StartButton, false, Focus::Board},
        {Focus::Strip, true, Focus::StartButton}, {Focus::Strip, false, Focus::Board},
    };
    for (const FocusCase& c : cases) {
        FocusModel focus;
        focus.TakeUp(c.from);
        focus.Tab(c.forward);
        EXPECT_EQ(focus.Now(), c.to) << FocusName(c.from) << (c.forward ? " Tab" : " Shift+Tab");
    }
}

struct PressCase {
    Focus from;
    Area receiver, under;
    Focus to;
    const char* why;
};

TEST(FocusModelTest, APressGivesTheFocusToTheControlUnderThePointerThatTakesAClick)
{
    constexpr PressCase cases[] = {
        {Focus::Board, Area::StartButton, Area::StartButton, Focus::StartButton, "the button"},
        {Focus::Board, Area::Strip, Area::Strip, Focus::Strip, "the strip"},
        {Focus::StartButton, Area::Board, Area::Board, Focus::StartButton, "the board is a picture"},
        {Focus::Strip, Area::Elsewhere, Area::Elsewhere, Focus::Strip, "off the window"},
        {Focus::Board, Area::Strip, Area::Board, Focus::Board, "the strip's grab, the pointer off it"},
        {Focus::Board, Area::Strip, Area::StartButton, Focus::Strip, "the strip's grab, over its button"},
        {Focus::StartButton, Area::StartButton, Area::Strip, Focus::StartButton, "the button keeps its focus"},
        {Focus::Board, Area::StartButton, Area::Strip, Focus::Strip, "the button's grab: its strip takes it"},
        {Focus::Board, Area::StartButton, Area::Board, Focus::Board, "the button's grab, the pointer off both"},
    };
    for (const PressCase& c : cases) {
        FocusModel focus;
        focus.TakeUp(c.from);
        focus.Pressed(c.receiver, c.under);
        EXPECT_EQ(focus.Now(), c.to) << c.why;
    }
}

} // namespace
} // namespace kobant::model
