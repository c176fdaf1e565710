// SPDX-License-Identifier: GPL-3.0-or-later
// The buckets the board finds its cells through answer as a scan of every
// cell would: the topmost shown cell under a point, every shown cell a
// repaint meets, cells that span buckets or overlap, and cells that move.

#include "toolkit/qt/board/CellGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace kobant::gui {
namespace {

struct Layout {
    std::vector<QRect> rects{QRect()};  // cell 0 is no cell
    std::vector<bool> shown{false};

    int16 Add(QRect rect, bool visible = true)
    {
        rects.push_back(rect);
        shown.push_back(visible);
        return static_cast<int16>(rects.size() - 1);
    }
    CellGrid Grid()
    {
        return CellGrid({[this] { return static_cast<int16>(rects.size() - 1); },
                         [this](int16 i) { return rects[static_cast<std::size_t>(i)]; },
                         [this](int16 i) { return static_cast<bool>(shown[static_cast<std::size_t>(i)]); }});
    }
    // What a scan of every cell answers.
    int16 ScanAt(QPoint point) const
    {
        for (auto i = static_cast<int16>(rects.size() - 1); i >= 1; --i)
            if (shown[static_cast<std::size_t>(i)] && rects[static_cast<std::size_t>(i)].contains(point))
                return i;
        return 0;
    }
    std::vector<int16> ScanIn(QRect area) const
    {
        std::vector<int16> found;
        for (int16 i = 1; i < static_cast<int16>(rects.size()); ++i)
            if (shown[static_cast<std::size_t>(i)] && rects[static_cast<std::size_t>(i)].intersects(area))
                found.push_back(i);
        return found;
    }
};

TEST(CellGridTest, AnswersAsAScanOfEveryCellDoes)
{
    Layout layout;
    // A board of 32 px cells 37 px apart, away from the origin, and two
    // larger cells across bucket edges that overlap others, one of them hidden.
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            layout.Add(QRect(-20 + 37 * column, 5 + 37 * row, 32, 32));
    layout.Add(QRect(50, 50, 150, 90));
    layout.Add(QRect(100, 20, 70, 200), false);
    CellGrid grid = layout.Grid();
    for (int y = -30; y < 470; y += 3) {
        for (int x = -40; x < 440; x += 3)
            ASSERT_EQ(grid.CellAt(QPoint(x, y)), layout.ScanAt(QPoint(x, y))) << x << "," << y;
    }
    for (const QRect area : {QRect(0, 0, 1, 1), QRect(60, 60, 32, 32), QRect(-100, -100, 1000, 1000),
                             QRect(126, 126, 70, 3), QRect(500, 500, 10, 10)})
        EXPECT_EQ(grid.CellsIn(area), layout.ScanIn(area));
}

TEST(CellGridTest, FollowsACellThatMovesAndCellsThatComeAndGo)
{
    Layout layout;
    const int16 a = layout.Add(QRect(0, 0, 32, 32));
    const int16 b = layout.Add(QRect(40, 0, 32, 32));
    CellGrid grid = layout.Grid();
    ASSERT_EQ(grid.CellAt(QPoint(50, 10)), b);

    layout.rects[static_cast<std::size_t>(b)] = QRect(300, 300, 32, 32);
    grid.Invalidate();
    EXPECT_EQ(grid.CellAt(QPoint(50, 10)), 0);
    EXPECT_EQ(grid.CellAt(QPoint(310, 310)), b);

    layout.shown[static_cast<std::size_t>(a)] = false;  // hidden cells are never found
    EXPECT_EQ(grid.CellAt(QPoint(10, 10)), 0);

    const int16 c = layout.Add(QRect(0, 0, 10, 10));
    grid.Invalidate();
    EXPECT_EQ(grid.CellAt(QPoint(5, 5)), c);
}

TEST(CellGridTest, NoCellsNothingFound)
{
    Layout layout;
    CellGrid grid = layout.Grid();
    EXPECT_EQ(grid.CellAt(QPoint(0, 0)), 0);
    EXPECT_TRUE(grid.CellsIn(QRect(0, 0, 100, 100)).empty());
}

} // namespace
} // namespace kobant::gui
