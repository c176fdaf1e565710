// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The limits a board must keep, and the texts the game shows, restated from
// the rules rather than taken from the game.

#include "game/Settings.h"

#include <string>

namespace kobant::model {

struct BoardMeasures {
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    int cellWidthPx = 32;  // the peg picture
    int cellHeightPx = 32;
    float stripTwips = 540;
};

// 16-bit cell indexes (N <= 32766, N + 2W + 2 <= 32767), a gap of 0 ... 16383
// twips, and every position a whole number of twips that a float holds exactly.
bool Buildable(const Settings& settings, const BoardMeasures& measures);

int GapTwips(const Settings& settings, const BoardMeasures& measures);

inline const char* const InvalidSizeText = "面の大きさの値が不正です";
constexpr int WarningStyle = 48;
constexpr int InformationStyle = 64;
constexpr int MaxSeconds = 32767;

std::string GameEndText(int pegsLeft, const std::string& seconds);

} // namespace kobant::model
