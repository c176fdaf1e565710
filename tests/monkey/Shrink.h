// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replays a failing run and shortens it: whole stretches of events, then
// single ones, are left out, and held keys typed once, as long as the same
// fault still shows.

#include "MonkeyEvent.h"

#include <chrono>
#include <string>
#include <vector>

namespace kobant::monkey {

struct Replayed {
    bool failed = false;
    std::size_t at = 0;  // the event after which a check failed
    std::string faults;
    std::string category;
};

Replayed Replay(const std::vector<MonkeyEvent>& events);

struct Shrunk {
    std::vector<MonkeyEvent> events;
    Replayed last;  // the replay of those events
    int replays = 0;
};

Shrunk Shrink(std::vector<MonkeyEvent> events, const std::string& category, std::chrono::seconds budget);

} // namespace kobant::monkey
