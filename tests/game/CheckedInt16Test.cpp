// SPDX-License-Identifier: GPL-3.0-or-later
// The 16-bit arithmetic that the rules' limits are stated in: a result
// outside the range is a fault, never a wrapped value.

#include "toolkit/Int16.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

TEST(CheckedInt16Test, ResultsInRangeAreExactUpToBothEnds)
{
    EXPECT_EQ(Add16(32766, 1), 32767);
    EXPECT_EQ(Add16(-32767, -1), -32768);
    EXPECT_EQ(Sub16(-32767, 1), -32768);
    EXPECT_EQ(Sub16(0, -32767), 32767);
    EXPECT_EQ(Mul16(-2, 16384), -32768);
    EXPECT_EQ(Mul16(2, 16383), 32766);
    EXPECT_EQ(Neg16(-32767), 32767);
}

TEST(CheckedInt16Test, ResultsOutsideTheRangeThrowInsteadOfWrapping)
{
    EXPECT_THROW(Add16(32767, 1), Overflow16);
    EXPECT_THROW(Add16(-32768, -1), Overflow16);
    EXPECT_THROW(Sub16(-32768, 1), Overflow16);
    EXPECT_THROW(Sub16(0, -32768), Overflow16);
    EXPECT_THROW(Mul16(2, 16384), Overflow16);
    EXPECT_THROW(Mul16(-1, -32768), Overflow16);
    EXPECT_THROW(Neg16(-32768), Overflow16);
    EXPECT_THROW(Narrow16(40000), Overflow16);
}

TEST(CheckedInt16Test, OverflowIsAnOverflowError)
{
    EXPECT_THROW(Add16(32767, 32767), std::overflow_error);
}

TEST(CheckedInt16Test, TruthValuesAreTheToolkits)
{
    EXPECT_EQ(True16, -1);
    EXPECT_EQ(False16, 0);
}

} // namespace
} // namespace kobant::testing
