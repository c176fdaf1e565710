// SPDX-License-Identifier: GPL-3.0-or-later
// Every count the clock reaches is shown whole in the seconds box, which
// keeps its place and size: a caption wider than the box is narrowed to fit,
// never cut.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QFontMetrics>
#include <QImage>

namespace kobant::gui {
namespace {

// Columns of the box's inside that hold text.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
};

Ink InkOf(QLabel& label)
{
    const QImage shot = label.grab().toImage();
    const QRect inside = label.contentsRect();
    const QRgb paper = label.palette().color(QPalette::Window).rgb();
    Ink ink;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(shot.pixel(x, y)) >= qGray(paper) - 64)
                continue;
            if (ink.left < 0)
                ink.left = x;
            ink.right = x;
            ink.top = ink.top < 0 ? y : std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class SecondsBoxTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void CountTo(int seconds)
    {
        window.CntTimer().SetEnabled(true);
        for (int i = 0; i < seconds; ++i)
            game().CntTimer_Timer();
    }
};

TEST_P(SecondsBoxTest, ShowsTheWholeCountInTheDesignedBox)
{
    const Ink zero = InkOf(*lblTime());
    CountTo(GetParam());
    const QString count = QString::number(GetParam());
    ASSERT_EQ(lblTime()->text(), count);
    EXPECT_EQ(lblTime()->geometry(), QRect(50, 5, 36, 21)) << "the box keeps its place and size";
    EXPECT_EQ(lblTime()->font().pointSize(), 12);

    // The face the box paints with fits the caption inside its frame...
    const QRect inside = lblTime()->contentsRect();
    EXPECT_LE(QFontMetrics(lblTime()->font()).horizontalAdvance(count), inside.width());
    // ...and no digit is cut at the frame: the ink keeps clear of the inner edge.
    const Ink ink = InkOf(*lblTime());
    EXPECT_GT(ink.left, inside.left()) << "the first digit touches the frame, cut off";
    EXPECT_LT(ink.right, inside.right() + 1);
    // Legible: digits as tall as at the start, each given some width.
    EXPECT_NEAR(ink.bottom - ink.top, zero.bottom - zero.top, 1);
    EXPECT_GE(ink.right - ink.left + 1, 5 * static_cast<int>(count.size()));
}

INSTANTIATE_TEST_SUITE_P(Clock, SecondsBoxTest, ::testing::Values(1, 999, 1000, 1010, 9999, 10000, 10001, 32767),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST_F(MainWindowTest, SecondsBoxGoesBackToItsFaceWhenANewGameStarts)
{
    const QFont face = lblTime()->font();
    window.CntTimer().SetEnabled(true);
    for (int i = 0; i < 12345; ++i)
        game().CntTimer_Timer();
    window.menuStart()->trigger();
    EXPECT_EQ(lblTime()->text(), QStringLiteral("0"));
    EXPECT_EQ(lblTime()->font(), face);
}

} // namespace
} // namespace kobant::gui
