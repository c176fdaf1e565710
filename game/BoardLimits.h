// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boards a new game can be built on. Cell indexes, the jump arithmetic
// and the gap are 16-bit, and positions must stay exact in single precision.

#include "Settings.h"

namespace kobant {

enum class SettingsFault {
    None,
    BoardSize,  // no cells, too many, or a board too large to lay out exactly
    Gap,        // negative, or too large in twips
};

// What the layout needs to know besides the settings.
struct LayoutMeasures {
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    int cellWidthPx = 32;   // picture without border
    int cellHeightPx = 32;
    float stripTwips = 540;
};

constexpr int MaxCells = 32766;

SettingsFault CheckSettings(const Settings& settings, const LayoutMeasures& measures);

} // namespace kobant
