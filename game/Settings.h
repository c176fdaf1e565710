// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five settings that shape a board; they live only while the program runs.

#include "toolkit/Int16.h"

namespace kobant {

struct Settings {
    int16 MaxPinWidth = 5;   // cells per row
    int16 MaxPinHeight = 5;  // rows
    int16 PinMg = 5;         // gap in pixels between cells and around the board
    int16 PinBorder = 0;     // 1: every cell has a single-line border
    int16 StartRndFlag = 0;  // exactly 1: the starting hole is drawn at random

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace kobant
