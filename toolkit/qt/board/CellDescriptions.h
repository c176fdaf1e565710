// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board tells assistive technology a cell holds. The board knows
// cells, pictures and rectangles; what a cell means is the program's to say.

#include "toolkit/Int16.h"

#include <string>

namespace kobant {

class CellDescriptions {
public:
    virtual ~CellDescriptions() = default;
    // UTF-8; empty when there is nothing to say.
    virtual std::string CellDescription(int16 index) const = 0;
};

} // namespace kobant
