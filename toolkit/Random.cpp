// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>

namespace kobant {

void Random::Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

float Random::Rnd()
{
    // 24 random bits fill a float's mantissa exactly, so 1.0 is never reached.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

} // namespace kobant
