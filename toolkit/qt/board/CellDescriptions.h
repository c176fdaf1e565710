// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board tells assistive technology of itself and its cells. The
// board knows cells, pictures and rectangles; the words are the program's.

#include "toolkit/Int16.h"

#include <string>

namespace kobant {

class CellDescriptions {
public:
    virtual ~CellDescriptions() = default;
    // All UTF-8. What cell `index` holds; empty when there is nothing to say.
    virtual std::string CellDescription(int16 index) const = 0;
    // Where cell `index` lies.
    virtual std::string CellName(int16 index) const = 0;
    // The rows and columns of a board that has cells.
    virtual std::string BoardDescription() const = 0;
};

} // namespace kobant
