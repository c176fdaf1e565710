// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The states a cell's Tag holds. The cell array stores a Tag without knowing
// its values; what they are, and what they mean, is the game's. The program
// writes no other texts, so an enumeration keeps the comparisons exact and cheap.

#include "toolkit/ImageArray.h"

#include <cstdint>
#include <string_view>

namespace kobant {

enum class CellTag : std::uint8_t {
    Blank,  // ""   : the template, which never gets a state
    Set,    // "set": a peg
    Non,    // "non": an empty hole
    Ok,     // "ok" : an empty hole where the dragged peg may land
};

constexpr std::string_view TagText(CellTag tag)
{
    switch (tag) {
    case CellTag::Set: return "set";
    case CellTag::Non: return "non";
    case CellTag::Ok: return "ok";
    case CellTag::Blank: break;
    }
    return "";
}

} // namespace kobant
