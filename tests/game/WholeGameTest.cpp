// SPDX-License-Identifier: GPL-3.0-or-later
// A won game played through from the first pick-up to the message, on screens
// of different resolutions.

#include "GameFixture.h"
#include "tests/support/SolvedGame.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

class WholeGameTest : public GameTest, public ::testing::WithParamInterface<float> {
protected:
    WholeGameTest() : GameTest(GetParam()) {}

    void PlayTheWonGame()
    {
        StartBoard(5, 5);
        int moves = 0;
        for (auto [from, to] : SolvedGame5x5) {
            ASSERT_TRUE(form.Ends().empty()) << "ended early, before move " << moves + 1;
            PickUp(from);
            ASSERT_EQ(cell(to).Tag, CellTag::Ok) << from << " to " << to << " is not marked";
            game.pin_DragOver(to, 0, 0, 0);
            DropOn(to);
            ASSERT_EQ(cell(to).Tag, CellTag::Set) << from << " to " << to;
            ++moves;
            if (moves % 4 == 0)
                game.CntTimer_Timer();
        }
        ASSERT_EQ(form.Ends().size(), 1u);
        EXPECT_EQ(form.Ends()[0].message, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t5秒");
        EXPECT_EQ(Tags(), "..... ..... ..o.. ..... .....");
    }
};

TEST_P(WholeGameTest, TheWonGameEndsWithCongratulations) { PlayTheWonGame(); }

INSTANTIATE_TEST_SUITE_P(WholeTwipsPerPixel, WholeGameTest, ::testing::Values(15.0f, 12.0f, 10.0f, 7.5f, 20.0f));

// 100 and 110 dots per inch.
class FractionalTwipsWholeGameTest : public WholeGameTest {};

TEST_P(FractionalTwipsWholeGameTest, TheWonGameEndsWithCongratulations) { PlayTheWonGame(); }

INSTANTIATE_TEST_SUITE_P(Screens, FractionalTwipsWholeGameTest, ::testing::Values(14.4f, 1440.0f / 110));

} // namespace
} // namespace kobant::testing
