// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random-event test for one seed: play, and on a failure shrink the run
// and report the seed and the shortest sequence of events that still fails.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace kobant::monkey {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 25000;
    std::chrono::seconds shrinkBudget{40};
};

class MonkeyTest : public ::testing::Test {
public:
    explicit MonkeyTest(MonkeyOptions options) : options_(options) {}
    void TestBody() override;

private:
    MonkeyOptions options_;
};

} // namespace kobant::monkey
