// SPDX-License-Identifier: GPL-3.0-or-later
// Which settings a board can be built from: cell indexes, jump offsets and the
// gap are 16-bit, and positions must stay exact in single precision.

#include "GameFixture.h"
#include "game/BoardLimits.h"
#include "game/JumpTable.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kobant::testing {
namespace {

struct LimitCase {
    Settings settings;
    SettingsFault fault;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c)
{
    const Settings& s = c.settings;
    return out << s.MaxPinWidth << " x " << s.MaxPinHeight << ", gap " << s.PinMg << ", border " << s.PinBorder;
}

class BoardLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BoardLimitsTest, SettingsAreAcceptedOrRefusedForTheRightReason)
{
    EXPECT_EQ(CheckSettings(GetParam().settings, LayoutMeasures{}), GetParam().fault);
}

constexpr auto None = SettingsFault::None;
constexpr auto Size = SettingsFault::BoardSize;
constexpr auto Gap = SettingsFault::Gap;

INSTANTIATE_TEST_SUITE_P(
    BoardSizes, BoardLimitsTest,
    ::testing::Values(LimitCase{{5, 5, 5, 0, 0}, None}, LimitCase{{1, 1, 5, 0, 0}, None},
                      LimitCase{{999, 1, 5, 0, 0}, None}, LimitCase{{1, 999, 5, 0, 0}, None},
                      LimitCase{{0, 5, 5, 0, 0}, Size}, LimitCase{{5, 0, 5, 0, 0}, Size},
                      LimitCase{{-5, -5, 5, 0, 0}, Size},
                      // The largest index formed, N + 2W + 2, must stay 16-bit.
                      LimitCase{{180, 180, 5, 0, 0}, None}, LimitCase{{181, 181, 5, 0, 0}, Size},
                      LimitCase{{10921, 1, 5, 0, 0}, None}, LimitCase{{10922, 1, 5, 0, 0}, Size},
                      LimitCase{{1, 32763, 0, 0, 0}, None}, LimitCase{{1, 32764, 0, 0, 0}, Size},
                      LimitCase{{999, 999, 5, 0, 0}, Size}, LimitCase{{32767, 32767, 5, 0, 0}, Size}));

INSTANTIATE_TEST_SUITE_P(
    Gaps, BoardLimitsTest,
    ::testing::Values(LimitCase{{5, 5, 0, 0, 0}, None}, LimitCase{{5, 5, -1, 0, 0}, Gap},
                      // Two rows of gap, a jump's row step, must stay 16-bit.
                      LimitCase{{5, 5, 1092, 0, 0}, None}, LimitCase{{5, 5, 1093, 0, 0}, Gap},
                      LimitCase{{5, 5, 32767, 0, 0}, Gap},
                      // A column this tall only fits exact single precision without a gap.
                      LimitCase{{1, 32763, 5, 0, 0}, Gap}, LimitCase{{1, 30000, 5, 0, 0}, None},
                      LimitCase{{1, 32763, 0, 1, 0}, None}));

// The limits exist so that play never overflows: on the largest boards they
// accept, every cell can be examined and picked up.
struct ExtremeBoard {
    int width, height, gapPx;
};

std::ostream& operator<<(std::ostream& out, const ExtremeBoard& b)
{
    return out << b.width << " x " << b.height << ", gap " << b.gapPx;
}

class ExtremeBoardTest : public GameTest, public ::testing::WithParamInterface<ExtremeBoard> {};

TEST_P(ExtremeBoardTest, TheRulesRunWithoutOverflowOnEveryCell)
{
    game.settings.PinMg = static_cast<int16>(GetParam().gapPx);
    StartBoard(GetParam().width, GetParam().height);
    ImageArray& pin = form.pin();
    pin.SetTag(1, CellTag::Set);  // nothing can jump: every cell is examined

    EXPECT_EQ(game.CheckNoMove(), True16);
    const int16 last = pin.UBound();
    for (int16 i : {int16{1}, static_cast<int16>(GetParam().width), static_cast<int16>(last - 1), last}) {
        pin.SetTag(i, CellTag::Non);
        EXPECT_NO_THROW(game.CheckNoMove()) << i;
        pin.SetTag(i, CellTag::Set);
        EXPECT_NO_THROW(PickUp(i)) << i;
        EXPECT_NO_THROW(DropOn(last)) << i;
        for (int16 j : {int16{1}, last})
            EXPECT_NO_THROW(game.IsJumpDistance(j)) << i << " to " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Largest, ExtremeBoardTest,
                         ::testing::Values(ExtremeBoard{180, 180, 5}, ExtremeBoard{10921, 1, 5},
                                           ExtremeBoard{1, 32763, 0}, ExtremeBoard{3, 900, 1092}));

TEST_F(GameTest, AJumpAtTheFarEndOfTheLargestSquareBoardIsMade)
{
    StartBoard(180, 180);
    const int16 last = form.pin().UBound();
    form.pin().SetTag(1, CellTag::Set);
    form.pin().SetTag(last, CellTag::Non);
    Play(last - 2 * 180 - 2, last);
    EXPECT_EQ(cell(last).Tag, CellTag::Set);
    EXPECT_EQ(cell(last - 181).Tag, CellTag::Non);
    EXPECT_EQ(game.fields().UndoMid, last - 181);
}

} // namespace
} // namespace kobant::testing
