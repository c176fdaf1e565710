// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game test: whether any peg on the board still has a legal jump.

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kobant::testing {
namespace {

struct Position {
    int width, height;
    const char* board;
    int16 noMove;
};

std::ostream& operator<<(std::ostream& out, const Position& p)
{
    return out << p.width << " x " << p.height << ": " << p.board;
}

class NoJumpLeftTest : public GameTest, public ::testing::WithParamInterface<Position> {};

TEST_P(NoJumpLeftTest, AnswersTrueOnlyWhenNoPegCanJump)
{
    StartBoard(GetParam().width, GetParam().height);
    Lay(GetParam().board);
    const std::string before = Tags();
    EXPECT_EQ(game.CheckNoMove(), GetParam().noMove);
    EXPECT_EQ(Tags(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, NoJumpLeftTest,
    ::testing::Values(
        Position{5, 5, "..... ..... ..... ..... .....", True16},  // no peg
        Position{5, 5, "..... ..... ..... ...o. .o...", True16},  // no hole
        Position{5, 5, "o.... ..... ..o.. ..... ....o", True16},  // lone pegs
        Position{5, 5, "o.o.o ..... o.o.o ..... o.o.o", True16},  // nothing to jump over
        Position{5, 5, "....o o.... ..... ..... .....", True16},  // neighbours only across the row end
        Position{5, 5, ".oo.. ..... ..... ..... .....", False16},
        Position{5, 5, "..... ..... ..... ...o. .o...", True16},
        Position{5, 5, "..... ..... ..... ..... ...oo", False16},  // only the last cell's pegs
        Position{5, 5, "..... ..... o.... .o... .....", False16},  // a diagonal
        Position{5, 5, "ooooo ooooo ooooo ooooo oooo.", False16},
        // Too small to jump in any direction, whatever the pegs.
        Position{2, 2, "o. o.", True16}, Position{2, 2, ".o oo", True16}, Position{1, 2, ". o", True16},
        Position{2, 1, "o.", True16}, Position{1, 1, "o", True16},
        // One row or column: only along it.
        Position{3, 1, "oo.", False16}, Position{1, 3, "o o .", False16}, Position{2, 3, "o. .o ..", True16},
        Position{4, 2, "o.o. o.o.", True16}, Position{4, 2, "..o. .oo.", False16}));

TEST_F(GameTest, AHiddenPegIsNoPegToJumpOverAndHiddenCellsNeverJump)
{
    StartBoard(3, 1);
    Lay("oo.");
    form.pin().SetVisible(2, false);
    EXPECT_EQ(game.CheckNoMove(), True16);
    form.pin().SetVisible(2, true);
    form.pin().SetVisible(1, false);
    EXPECT_EQ(game.CheckNoMove(), True16);
}

TEST_F(GameTest, AMarkCountsAsAPegThatCanJump)
{
    StartBoard(3, 1);
    Lay("*o.");
    EXPECT_EQ(game.CheckNoMove(), False16);
}

} // namespace
} // namespace kobant::testing
