// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icons a message box's style asks for.

#include "Int16.h"

namespace kobant {

constexpr int16 MB_ICONHAND = 16;
constexpr int16 MB_ICONQUESTION = 32;
constexpr int16 MB_ICONEXCLAMATION = 48;
constexpr int16 MB_ICONINFORMATION = 64;

} // namespace kobant
