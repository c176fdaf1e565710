// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A won game on the new 5 x 5 board with its hole in cell 1: 23 jumps,
// each (source, landing), that leave one peg.

#include <array>
#include <utility>

namespace kobant::testing {

inline constexpr std::array<std::pair<short, short>, 23> SolvedGame5x5{{
    {3, 1},   {5, 3},   {12, 2},  {2, 4},   {4, 12},  {10, 8},  {12, 4},  {14, 12},
    {11, 13}, {1, 11},  {16, 6},  {17, 9},  {4, 14},  {15, 13}, {19, 7},  {6, 8},
    {22, 14}, {24, 22}, {21, 23}, {25, 15}, {15, 13}, {8, 18},  {23, 13},
}};

} // namespace kobant::testing
