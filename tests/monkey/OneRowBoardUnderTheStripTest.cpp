// SPDX-License-Identifier: GPL-3.0-or-later
// Found by the random player, through the focus: a press on the bottom row
// of the strip did not give the strip the focus. On a board of one row that
// is less than 36 pixels high (gap 0 or 1 without cell borders, gap 0 with
// them) the window is too low for the scroll area's least height, so the
// layout overlaps the two: the scroll area covers the strip's bottom row or
// two, and the cells lie that much higher than a gap below the strip.

#include "toolkit/qt/controls/MessageBox.h"
#include "windows/frmMain.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kobant::monkey {
namespace {

struct OneRowCase {
    const char* name;
    int16 gap;
    int16 border;
};

void PrintTo(const OneRowCase& c, std::ostream* os) { *os << c.name; }

std::string Text(QPoint point) { return std::to_string(point.x()) + ", " + std::to_string(point.y()); }

class OneRowBoardUnderTheStripTest : public ::testing::TestWithParam<OneRowCase> {
protected:
    OneRowBoardUnderTheStripTest()
    {
        SetMessageBoxHook([](const std::string&, int16) {});
        window.show();
    }
    ~OneRowBoardUnderTheStripTest() override { SetMessageBoxHook({}); }
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)); }

    frmMain window;
};

TEST_P(OneRowBoardUnderTheStripTest, LiesAGapBelowTheStripAndLeavesItWhole)
{
    Settings& settings = window.game().settings;
    settings.MaxPinWidth = 8;
    settings.MaxPinHeight = 1;
    settings.PinMg = GetParam().gap;
    settings.PinBorder = GetParam().border;
    ASSERT_TRUE(window.game().Start());
    QCoreApplication::processEvents(); // the layout follows the new size

    const QWidget& strip = *window.frm();
    const QPoint stripBottomLeft = strip.mapTo(&window, QPoint(0, strip.height()));
    const QPoint cell = window.board()->mapTo(&window, window.board()->CellRect(1).topLeft());
    EXPECT_EQ(Text(cell), Text(stripBottomLeft + QPoint(GetParam().gap, GetParam().gap)))
        << "where the first cell lies";
    const QPoint stripBottomRow = strip.mapTo(&window, QPoint(strip.width() - 4, strip.height() - 1));
    EXPECT_EQ(window.childAt(stripBottomRow), &strip) << "the strip's bottom row is covered";
}

// Monkey soak seed 102, shrunk: settings 2 x 1, gap 0; press on the strip at 78%, 98%.
// Seed 104: settings 8 x 1, gap 0, border; a press on the top row of cell 3 reached the strip.
INSTANTIATE_TEST_SUITE_P(OneRow, OneRowBoardUnderTheStripTest,
                         ::testing::Values(OneRowCase{"NoGap", 0, 0}, OneRowCase{"GapOfOne", 1, 0},
                                           OneRowCase{"NoGapWithBorders", 0, 1}),
                         [](const ::testing::TestParamInfo<OneRowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kobant::monkey
