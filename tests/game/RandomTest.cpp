// SPDX-License-Identifier: GPL-3.0-or-later
// The random source behind the random starting hole.

#include "toolkit/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace kobant::testing {
namespace {

std::vector<float> Draw(Random& random, int count)
{
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(random.Rnd());
    return values;
}

TEST(RandomTest, ValuesLieInTheHalfOpenUnitIntervalOnA24BitGrid)
{
    Random random;
    random.Randomize();
    for (float r : Draw(random, 100000)) {
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Steps of 2^-24: the largest value is 1 - 2^-24.
        const float scaled = r * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled)) << r;
    }
}

TEST(RandomTest, ValuesCoverTheIntervalEvenly)
{
    Random random;
    random.Seed(12345);
    int buckets[10] = {};
    const int draws = 100000;
    for (float r : Draw(random, draws))
        ++buckets[static_cast<int>(r * 10)];
    for (int count : buckets)
        EXPECT_NEAR(count, draws / 10.0, draws / 100.0);
}

TEST(RandomTest, ASeedFixesTheSequence)
{
    Random first, second;
    first.Seed(7);
    second.Seed(7);
    EXPECT_EQ(Draw(first, 50), Draw(second, 50));
    second.Seed(8);
    first.Seed(7);
    EXPECT_NE(Draw(first, 50), Draw(second, 50));
}

TEST(RandomTest, ReseedingFromTheClockLeavesTheFixedSequence)
{
    Random fixed, reseeded;
    reseeded.Randomize();
    EXPECT_NE(Draw(fixed, 50), Draw(reseeded, 50));
}

} // namespace
} // namespace kobant::testing
