// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of the array as rows, the way they lie: cells loaded one after
// another along the first cell's top make a row, and every row is as long.

#include "ImageArray.h"

namespace kobant {

// 1 when the array has no cell.
inline int CellsPerRow(const ImageArray& cells)
{
    const int last = cells.UBound();
    if (last < 1)
        return 1;
    const float firstTop = cells.Unchecked(1).Top;
    int count = 1;
    while (count < last && cells.Unchecked(static_cast<int16>(count + 1)).Top == firstTop)
        ++count;
    return count;
}

} // namespace kobant
