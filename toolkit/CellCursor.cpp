// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellCursor.h"

#include "CellRows.h"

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
    return true;
}

void CellCursor::Reloaded(const ImageArray& cells)
{
    if (index_ > cells.UBound() || !cells.TryGet(index_))
        index_ = 1;
}

} // namespace kobant
