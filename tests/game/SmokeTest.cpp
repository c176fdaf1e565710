#include "tests/support/FakeMainForm.h"

#include <gtest/gtest.h>

namespace kobant::testing {

TEST(StartTest, DefaultBoardHasHoleInCellOne)
{
    FakeMainForm form;
    Game game(form);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(form.pin().UBound(), 25);
    EXPECT_EQ(form.pin()[1].Tag, CellTag::Non);
    EXPECT_EQ(form.ClientWidth(), 2850);
    EXPECT_EQ(form.ClientHeight(), 3390);
}

} // namespace kobant::testing
