// SPDX-License-Identifier: GPL-3.0-or-later
// Where Start puts the cells and how it sizes the window around them.

#include "GameFixture.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

struct LayoutCase {
    const char* name;
    float twipsPerPixel;
    int width, height, gapPx, border;
    int gapTwips;
    float cellTwips;
    // Top left corners of the first cell, the last of row 1, the first of the
    // last row and the last cell.
    float firstLeft, firstTop, rowEndLeft, lastRowTop;
    float clientWidth, clientHeight;
};

class NewBoardLayoutTest : public GameTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    NewBoardLayoutTest() : GameTest(GetParam().twipsPerPixel) {}
};

TEST_P(NewBoardLayoutTest, CellsLieRowByRowInAGridWithTheGapAroundAndBetween)
{
    const LayoutCase& c = GetParam();
    game.settings.PinMg = static_cast<int16>(c.gapPx);
    game.settings.PinBorder = static_cast<int16>(c.border);
    StartBoard(c.width, c.height);

    EXPECT_EQ(game.fields().PinMgTwips, c.gapTwips);
    ASSERT_EQ(Cells(), c.width * c.height);
    const float step = c.cellTwips + static_cast<float>(c.gapTwips);
    for (int row = 1; row <= c.height; ++row) {
        for (int column = 1; column <= c.width; ++column) {
            const Cell& at = cell((row - 1) * c.width + column);
            ASSERT_EQ(at.Left, c.firstLeft + step * static_cast<float>(column - 1)) << row << ", " << column;
            ASSERT_EQ(at.Top, c.firstTop + step * static_cast<float>(row - 1)) << row << ", " << column;
            ASSERT_EQ(at.Width, c.cellTwips);
            ASSERT_EQ(at.Height, c.cellTwips);
            ASSERT_EQ(at.BorderStyle, c.border);
        }
    }
    EXPECT_EQ(cell(c.width).Left, c.rowEndLeft);
    EXPECT_EQ(cell(Cells()).Top, c.lastRowTop);
    EXPECT_EQ(form.pin()[0].BorderStyle, c.border);
    EXPECT_EQ(form.ClientWidth(), c.clientWidth);
    EXPECT_EQ(form.ClientHeight(), c.clientHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, NewBoardLayoutTest,
    ::testing::Values(
        // The defaults on a 96 dpi screen.
        LayoutCase{"Defaults", 15, 5, 5, 5, 0, 75, 480, 75, 615, 2295, 2835, 2850, 3390},
        // Touching cells, flush with the strip and the window's edges.
        LayoutCase{"NoGap", 15, 5, 5, 0, 0, 0, 480, 0, 540, 1920, 2460, 2400, 2940},
        LayoutCase{"Border", 15, 5, 5, 5, 1, 75, 510, 75, 615, 2415, 2955, 3000, 3540},
        LayoutCase{"Wide", 15, 7, 3, 5, 0, 75, 480, 75, 615, 3405, 1725, 3960, 2280},
        LayoutCase{"OneCell", 15, 1, 1, 5, 0, 75, 480, 75, 615, 75, 615, 630, 1170},
        LayoutCase{"OneColumn", 15, 1, 4, 2, 0, 30, 480, 30, 570, 30, 2100, 540, 2610},
        LayoutCase{"Dpi120", 12, 5, 5, 5, 0, 60, 384, 60, 600, 1836, 2376, 2280, 2820},
        // 5 x 7.5 = 37.5 rounds to the even 38.
        LayoutCase{"Dpi192", 7.5f, 5, 5, 5, 0, 38, 240, 38, 578, 1150, 1690, 1428, 1968},
        // 3 x 7.5 = 22.5 rounds to the even 22.
        LayoutCase{"Dpi192SmallGap", 7.5f, 4, 2, 3, 0, 22, 240, 22, 562, 808, 824, 1070, 1086}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheWindowIsTheClientAreaPlusFramesCaptionAndMenu)
{
    form.captionPx = 23;
    form.framePx = 4;
    form.menuPx = 20;
    StartBoard(5, 5);
    EXPECT_EQ(form.windowWidth, 2850 + 2 * 4 * 15);
    EXPECT_EQ(form.windowHeight, 3390 + (23 + 20 + 2 * 4) * 15);
}

TEST_F(GameTest, TheWindowFollowsEveryNewBoardSize)
{
    StartBoard(5, 5);
    const float width = form.windowWidth, height = form.windowHeight;
    StartBoard(7, 3);
    EXPECT_EQ(form.windowWidth, width + 2 * 555);
    EXPECT_EQ(form.windowHeight, height - 2 * 555);
    StartBoard(5, 5);
    EXPECT_EQ(form.windowWidth, width);
    EXPECT_EQ(form.windowHeight, height);
}

} // namespace
} // namespace kobant::testing
