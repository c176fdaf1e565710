// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading and conversion as the settings dialog and the layout use them.

#include "toolkit/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kobant::testing {
namespace {

struct ValCase {
    const char* text;
    double value;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingDecimalNumber)
{
    EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Numbers, ValTest,
                         ::testing::Values(
                             ValCase{"5", 5}, ValCase{"007", 7}, ValCase{"999", 999}, ValCase{"12abc", 12},
                             ValCase{"-3.5", -3.5}, ValCase{"+4", 4}, ValCase{".5", 0.5}, ValCase{"-.25", -0.25},
                             ValCase{"1.", 1}, ValCase{"1.2.3", 1.2}, ValCase{"5-3", 5}, ValCase{"1,000", 1},
                             ValCase{"1e3", 1000}, ValCase{"1E+2", 100}, ValCase{"15e-1", 1.5},
                             ValCase{"1d2", 100}, ValCase{"1e", 1}, ValCase{"1e-", 1}, ValCase{"2e3e4", 2000}));

INSTANTIATE_TEST_SUITE_P(Blanks, ValTest,
                         ::testing::Values(ValCase{"  42", 42}, ValCase{"\t7\r\n", 7}, ValCase{"1 2", 12},
                                           ValCase{"- 5", -5}, ValCase{"3 . 5", 3.5}));

INSTANTIATE_TEST_SUITE_P(NoNumber, ValTest,
                         ::testing::Values(ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"abc", 0}, ValCase{"-", 0},
                                           ValCase{".", 0}, ValCase{"+-1", 0}, ValCase{"e5", 0},
                                           ValCase{"&H10", 0}, ValCase{"0x10", 0}));

TEST(ValTest, AnExponentTooLargeGivesInfinityThatNoConversionAccepts)
{
    const double huge = Val("1e999");
    EXPECT_TRUE(std::isinf(huge));
    EXPECT_THROW(CInt16(huge), Overflow16);
}

struct RoundCase {
    double value;
    int16 rounded;
};

class CInt16Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CInt16Test, RoundsToNearestAndHalvesToEven)
{
    EXPECT_EQ(CInt16(GetParam().value), GetParam().rounded) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Halves, CInt16Test,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                           RoundCase{-2.5, -2}, RoundCase{37.5, 38}, RoundCase{22.5, 22}));

INSTANTIATE_TEST_SUITE_P(NotHalves, CInt16Test,
                         ::testing::Values(RoundCase{0.49999999999999994, 0}, RoundCase{0.5000001, 1},
                                           RoundCase{2.4, 2}, RoundCase{2.6, 3}, RoundCase{-2.6, -3},
                                           RoundCase{75, 75}));

INSTANTIATE_TEST_SUITE_P(RangeEnds, CInt16Test,
                         ::testing::Values(RoundCase{32767.4, 32767}, RoundCase{32766.5, 32766},
                                           RoundCase{-32768.5, -32768}, RoundCase{-32768.4, -32768}));

TEST(CInt16Test, ValuesThatRoundOutsideTheRangeThrow)
{
    for (double value : {32767.5, 32768.0, -32768.6, -32769.0, 1e300, std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(CInt16(value), Overflow16) << value;
}

TEST(Floor16Test, TakesTheLargestIntegerNotAbove)
{
    EXPECT_EQ(Floor16(25.9999985), 25);
    EXPECT_EQ(Floor16(1.0), 1);
    EXPECT_EQ(Floor16(0.99), 0);
    EXPECT_EQ(Floor16(-0.5), -1);
    EXPECT_EQ(Floor16(-0.0), 0);
    EXPECT_EQ(Floor16(32767.999), 32767);
    EXPECT_EQ(Floor16(-32768.0), -32768);
}

TEST(Floor16Test, ValuesOutsideTheRangeThrow)
{
    for (double value : {32768.0, -32768.0001, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
        EXPECT_THROW(Floor16(value), Overflow16) << value;
}

TEST(Str16Test, PlainDecimalWithoutBlanksOrLeadingZeros)
{
    EXPECT_EQ(Str16(0), "0");
    EXPECT_EQ(Str16(7), "7");
    EXPECT_EQ(Str16(3600), "3600");
    EXPECT_EQ(Str16(32767), "32767");
    EXPECT_EQ(Str16(-32768), "-32768");
}

TEST(Str16Test, ValReadsBackWhatStr16Wrote)
{
    for (int value : {0, 1, 9, 10, 180, 32767, -1, -32768})
        EXPECT_EQ(CInt16(Val(Str16(value))), value);
}

} // namespace
} // namespace kobant::testing
