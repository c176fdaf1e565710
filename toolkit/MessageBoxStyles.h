// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icons a message box's style asks for.

#include "Int16.h"

namespace kobant {

enum MessageBoxStyle : int16 {
    MB_ICONHAND = 16,
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
};

} // namespace kobant
