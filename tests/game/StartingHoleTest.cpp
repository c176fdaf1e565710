// SPDX-License-Identifier: GPL-3.0-or-later
// Which cell a new game leaves empty.

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kobant::testing {
namespace {

class StartingHoleTest : public GameTest {
protected:
    int Hole()
    {
        int hole = 0;
        for (int i = 1; i <= Cells(); ++i) {
            if (cell(i).Tag == CellTag::Non) {
                EXPECT_EQ(hole, 0) << "a second hole in cell " << i;
                hole = i;
            }
        }
        return hole;
    }
};

TEST_F(StartingHoleTest, AnyFlagButExactlyOneLeavesCellOneEmptyWithoutDrawing)
{
    for (int16 flag : {0, 2, -1, 255}) {
        game.settings.StartRndFlag = flag;
        form.rndValues = {0.5f};
        StartBoard(5, 5);
        EXPECT_EQ(Hole(), 1) << flag;
        EXPECT_EQ(form.randomizeCalls, 0) << flag;
        EXPECT_EQ(form.rndValues.size(), 1u) << flag;
    }
}

struct DrawCase {
    int width, height;
    float r;
    int hole;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c)
{
    return out << c.width << " x " << c.height << ", r " << c.r;
}

class RandomStartingHoleTest : public StartingHoleTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(RandomStartingHoleTest, TheDrawPicksACellOnTheBoard)
{
    const DrawCase& c = GetParam();
    game.settings.StartRndFlag = 1;
    form.rndValues = {c.r};
    StartBoard(c.width, c.height);
    EXPECT_EQ(Hole(), c.hole);
    EXPECT_EQ(cell(c.hole).picture, &form.nonPicture);
    ASSERT_FALSE(form.reported.empty());
    EXPECT_EQ(form.reported.back(), Outcome(outcome::NewBoard{static_cast<int16>(c.height),
                                                               static_cast<int16>(c.width), static_cast<int16>(c.hole)}));
    EXPECT_TRUE(form.rndValues.empty());  // one draw a game
}

// 0.99999994 is the largest value below 1: in single precision 25 x r + 1
// would round up to 26, a cell that does not exist.
INSTANTIATE_TEST_SUITE_P(Draws, RandomStartingHoleTest,
                         ::testing::Values(DrawCase{5, 5, 0.0f, 1}, DrawCase{5, 5, 0.039f, 1},
                                           DrawCase{5, 5, 0.041f, 2}, DrawCase{5, 5, 0.5f, 13},
                                           DrawCase{5, 5, 0.961f, 25}, DrawCase{5, 5, 0.99999994f, 25},
                                           DrawCase{3, 4, 0.99999994f, 12}, DrawCase{1, 1, 0.99999994f, 1},
                                           DrawCase{180, 180, 0.99999994f, 32400},
                                           DrawCase{1, 30000, 0.99999994f, 30000}));

TEST_F(StartingHoleTest, TheGeneratorIsReseededForEveryRandomStart)
{
    game.settings.StartRndFlag = 1;
    StartBoard(5, 5);
    StartBoard(5, 5);
    EXPECT_EQ(form.randomizeCalls, 2);
}

TEST_F(StartingHoleTest, EveryCellCanBeTheStartingHole)
{
    game.settings.StartRndFlag = 1;
    for (int expected = 1; expected <= 12; ++expected) {
        form.rndValues = {(static_cast<float>(expected) - 0.5f) / 12.0f};
        StartBoard(4, 3);
        EXPECT_EQ(Hole(), expected);
    }
}

} // namespace
} // namespace kobant::testing
