// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit signed integers whose sums, differences and products refuse to wrap:
// the game's limits are stated in this range, so leaving it is a fault to
// report, never a value to use.

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace kobant {

using int16 = std::int16_t;

class Overflow16 : public std::overflow_error {
public:
    Overflow16() : std::overflow_error("16-bit overflow") {}
};

constexpr int16 Narrow16(long long value)
{
    if (value < std::numeric_limits<int16>::min() || value > std::numeric_limits<int16>::max())
        throw Overflow16();
    return static_cast<int16>(value);
}

constexpr int16 Add16(int16 a, int16 b) { return Narrow16(static_cast<long long>(a) + b); }
constexpr int16 Sub16(int16 a, int16 b) { return Narrow16(static_cast<long long>(a) - b); }
constexpr int16 Mul16(int16 a, int16 b) { return Narrow16(static_cast<long long>(a) * b); }
constexpr int16 Neg16(int16 a) { return Narrow16(-static_cast<long long>(a)); }

// The toolkit's truth values.
constexpr int16 True16 = -1;
constexpr int16 False16 = 0;

} // namespace kobant
