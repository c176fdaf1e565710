// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outcomes as a failing test prints them.

#include "game/Outcome.h"

#include <ostream>
#include <vector>

namespace kobant::outcome {

inline void PrintTo(const PickedUp& o, std::ostream* out) { *out << "PickedUp{at " << o.at << "}"; }
inline void PrintTo(const Jumped& o, std::ostream* out)
{
    *out << "Jumped{from " << o.from << ", over " << o.over << ", to " << o.to << "}";
}
inline void PrintTo(const Refused& o, std::ostream* out)
{
    *out << "Refused{at " << o.at << ", back to " << o.backTo << "}";
}
inline void PrintTo(const PutBack& o, std::ostream* out) { *out << "PutBack{to " << o.to << "}"; }
inline void PrintTo(const TakenBack& o, std::ostream* out)
{
    *out << "TakenBack{from " << o.from << ", over " << o.over << ", to " << o.to << "}";
}
inline void PrintTo(const NewBoard& o, std::ostream* out)
{
    *out << "NewBoard{" << o.rows << " rows, " << o.columns << " columns, hole " << o.hole << "}";
}
inline void PrintTo(const Ended& o, std::ostream* out)
{
    *out << "Ended{" << o.pegsLeft << " pegs left, \"" << o.message << "\"}";
}

} // namespace kobant::outcome

namespace kobant::testing {

using Outcomes = std::vector<Outcome>;

} // namespace kobant::testing
