// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a cell holds, in the words the board speaks to screen readers (UTF-8).

#include "CellTag.h"

#include <string_view>

namespace kobant {

constexpr std::string_view CellWords(CellTag tag)
{
    switch (tag) {
    case CellTag::Set: return "ピン";
    case CellTag::Non: return "穴";
    case CellTag::Ok: return "着地できる穴";
    case CellTag::Blank: break;
    }
    return "";
}

// The cell whose peg is lifted keeps its peg's Tag but shows a hole in a
// sunken frame: it is told as what it shows.
constexpr std::string_view LiftedPegWords = "ピンを持ち上げた穴";

constexpr std::string_view CellWords(CellTag tag, bool pegLiftedFromIt)
{
    return pegLiftedFromIt ? LiftedPegWords : CellWords(tag);
}

} // namespace kobant
