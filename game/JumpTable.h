// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight jumps, always evaluated in this order: up-left, up, up-right,
// left, right, down-left, down, down-right.

#include "toolkit/Int16.h"

#include <array>

namespace kobant {

struct Jump {
    int16 offset;   // landing index minus source index
    int16 rowStep;  // rows from source to landing: -2, 0 or +2
};

using JumpTable = std::array<Jump, 8>;

constexpr JumpTable Jumps(int16 W)
{
    const int16 two = 2;
    return {{
        {Neg16(Mul16(Add16(W, 1), two)), -2},
        {Neg16(Mul16(W, two)), -2},
        {Neg16(Mul16(Sub16(W, 1), two)), -2},
        {-2, 0},
        {2, 0},
        {Mul16(Sub16(W, 1), two), 2},
        {Mul16(W, two), 2},
        {Mul16(Add16(W, 1), two), 2},
    }};
}

} // namespace kobant
