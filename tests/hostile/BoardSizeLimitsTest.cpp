// SPDX-License-Identifier: GPL-3.0-or-later
// The largest boards the dialog takes, and the first ones past them: cell
// indexes are 16-bit, so a board has at most 32766 cells and its largest
// jump index, N + 2W + 2, must stay within 32767.

#include "BoxInput.h"
#include "SettingsFixture.h"

#include <QTest>

namespace kobant::hostile {
namespace {

struct SizeCase {
    const char* width;
    const char* height;
    bool accepted;
};

const SizeCase Sizes[] = {
    {"1", "1", true},      {"2", "2", true},     {"1", "999", true},   {"999", "1", true},
    {"180", "180", true},  {"181", "180", false}, {"180", "181", false}, {"999", "30", true},
    {"999", "31", false},  {"32", "999", true},  {"33", "999", false}, {"999", "999", false},
    {"0", "0", false},     {"\b", "5", false},  {"5", "\b", false},  {"000", "7", false},
};

class BoardSizeLimitsTest : public SettingsFixture {};

TEST_F(BoardSizeLimitsTest, TheLargestBoardsPlayAndOneMoreIsRefused)
{
    for (const SizeCase& c : Sizes) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height + " (\\b: backspace)");
        PlayALittle();
        const GameState before = State();
        messages.clear();
        bool closed = false;
        InDialog([&](frmOption& dialog) {
            Enter(*dialog.txtX(), QString::fromUtf8(c.width), Route::Typed);
            Enter(*dialog.txtY(), QString::fromUtf8(c.height), Route::Typed);
            QTest::keyClick(dialog.txtY(), Qt::Key_Return);  // Enter in a box is OK
            closed = !dialog.isVisible();
        });
        EXPECT_EQ(closed, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(window.game().settings.MaxPinWidth, std::stoi(c.width));
            EXPECT_EQ(window.game().settings.MaxPinHeight, std::stoi(c.height));
            EXPECT_EQ(window.pin().UBound(), std::stoi(c.width) * std::stoi(c.height));
            ExpectTheBoardPlays();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, "面の大きさの値が不正です");
            EXPECT_EQ(State(), before) << DescribeState(State());
        }
    }
}

} // namespace
} // namespace kobant::hostile
