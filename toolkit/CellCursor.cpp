// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellCursor.h"

#include "CellRows.h"

#include <algorithm>

namespace kobant {

bool CellCursor::Move(Step step, const ImageArray& cells)
{
    const int last = cells.UBound();
    if (last < 1)
        return false;
    const int perRow = CellsPerRow(cells);
    const int column = (index_ - 1) % perRow;
    int next = index_;
    switch (step) {
    case Step::Up: next -= perRow; break;
    case Step::Down: next += perRow; break;
    case Step::Left: next -= column > 0 ? 1 : 0; break;
    case Step::Right: next += column < perRow - 1 ? 1 : 0; break;
    }
    if (next < 1 || next > last || next == index_)
        return false;
    index_ = static_cast<int16>(next);
    row_ = (next - 1) / perRow;
    column_ = (next - 1) % perRow;
    return true;
}

void CellCursor::Reloaded(const ImageArray& cells)
{
    const int last = cells.UBound();
    if (last < 1) {
        index_ = 1;
        row_ = column_ = 0;
        return;
    }
    const int perRow = CellsPerRow(cells);
    const int rows = (last + perRow - 1) / perRow;
    row_ = std::min(row_, rows - 1);
    column_ = std::min(column_, perRow - 1);
    // A short last row has no cell under every column.
    index_ = static_cast<int16>(std::min(row_ * perRow + column_ + 1, last));
}

} // namespace kobant
