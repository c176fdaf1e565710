// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Indexes of the window-system sizes that fit a window around its client area.

#include "Int16.h"

namespace kobant {

constexpr int16 SM_CYCAPTION = 4;
constexpr int16 SM_CXDLGFRAME = 7;
constexpr int16 SM_CYDLGFRAME = 8;
constexpr int16 SM_CYMENU = 15;

constexpr int16 VK_LBUTTON = 1;
constexpr int16 VK_RBUTTON = 2;
constexpr int16 VK_MBUTTON = 4;

} // namespace kobant
