// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the message that closes a game.

#include "toolkit/Int16.h"

#include <string>

namespace kobant {

std::string GameEndMessage(int16 pegsLeft, const std::string& secondsCaption);

} // namespace kobant
