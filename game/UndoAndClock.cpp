// SPDX-License-Identifier: GPL-3.0-or-later
// Take-back of the last jump, one level, and the seconds clock.

#include "Game.h"
#include "toolkit/Numbers.h"

#include <limits>
#include <optional>

namespace kobant {

void Game::menuUndo_Click()
{
    std::optional<outcome::TakenBack> undone;
    if (fields_.UndoTo != 0 && fields_.UndoFrom != 0 && fields_.UndoMid != 0) {
        const CellPictures& pictures = form_.Pictures();
        SetCell(fields_.UndoTo, CellTag::Non, pictures.nonIcon);
        SetCell(fields_.UndoFrom, CellTag::Set, pictures.pinIcon);
        SetCell(fields_.UndoMid, CellTag::Set, pictures.pinIcon);
        undone = outcome::TakenBack{fields_.UndoFrom, fields_.UndoMid, fields_.UndoTo};
        fields_.UndoTo = fields_.UndoFrom = fields_.UndoMid = 0;
    }
    form_.menuUndo().SetEnabled(false);
    if (undone)
        form_.Report(*undone);
}

void Game::CntTimer_Timer()
{
    // The count is 16-bit: at its top the clock stops and keeps showing it.
    if (fields_.TimeCnt == std::numeric_limits<int16>::max()) {
        form_.CntTimer().SetEnabled(false);
        return;
    }
    fields_.TimeCnt = Add16(fields_.TimeCnt, 1);
    form_.lblTime().SetCaption(Str16(fields_.TimeCnt));
}

} // namespace kobant
