// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's random source: uniform single-precision values in [0, 1).

#include <cstdint>
#include <random>

namespace kobant {

class Random {
public:
    void Randomize();                 // reseed from the clock
    void Seed(std::uint32_t seed);    // a fixed sequence, for tests
    float Rnd();

private:
    std::mt19937 engine_{0x4B4F42u};
};

} // namespace kobant
