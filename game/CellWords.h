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

} // namespace kobant
