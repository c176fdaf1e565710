// SPDX-License-Identifier: GPL-3.0-or-later
// One move: pick-up, hover feedback, drop, and the watch that notices a
// release anywhere that is not a cell.

#include "Game.h"
#include "JumpTable.h"
#include "toolkit/SystemMetrics.h"

namespace kobant {

void Game::pin_MouseDown(int16 Index, int16 /*Button*/, int16 /*Shift*/, float /*X*/, float /*Y*/)
{
    // A release off the board is seen only at the drag watch's next tick; a
    // press that comes first must not find the last peg lifted and its marks
    // still standing. That put-back is part of the press, not news of its own.
    PutPegBack();
    ImageArray& pin = form_.pin();
    const bool visible = pin[Index].Visible;
    const CellTag tag = pin[Index].Tag;
    if (tag == CellTag::Non || !visible)
        return;
    fields_.DragPin = Index;
    for (const Jump& jump : Jumps(boardWidth_))
        MarkJump(Index, jump.offset, jump.rowStep);
    form_.dTimer().SetEnabled(true);
    form_.CntTimer().SetEnabled(true);
    lifted_ = true;
    pin.SetDragIcon(fields_.DragPin, form_.Pictures().pindragIcon);
    pin.SetPicture(Index, form_.Pictures().curPinIcon);
    pin.Drag(Index);
    form_.Report(outcome::PickedUp{Index});
}

void Game::pin_DragOver(int16 Index, float /*X*/, float /*Y*/, int16 State)
{
    if (IsJumpDistance(Index) != True16)
        return;
    ImageArray& pin = form_.pin();
    if (pin[Index].Tag != CellTag::Ok)
        return;
    if (State == 0)
        pin.SetPicture(Index, form_.Pictures().okIcon);
    else if (State == 1)
        pin.SetPicture(Index, form_.Pictures().nonIcon);
}

void Game::pin_DragDrop(int16 Index, float /*X*/, float /*Y*/)
{
    form_.dTimer().SetEnabled(false);
    lifted_ = false;
    ImageArray& pin = form_.pin();
    const int16 distance = IsJumpDistance(Index);
    const bool visible = pin[Index].Visible;
    const CellTag tag = pin[Index].Tag;
    const int16 from = fields_.DragPin;
    const CellPictures& pictures = form_.Pictures();
    if (!(tag == CellTag::Ok && distance == True16 && visible)) {
        pin.SetPicture(from, pictures.pinIcon);
        ClearOkMarks();
        form_.Report(outcome::Refused{Index, from});
        return;
    }
    SetCell(from, CellTag::Non, pictures.nonIcon);
    SetCell(Index, CellTag::Set, pictures.pinIcon);
    // Halving the difference, not the sum, keeps boards above 16384 cells in
    // range; the cell is the same.
    const int16 over = Add16(from, static_cast<int16>(Sub16(Index, from) / 2));
    SetCell(over, CellTag::Non, pictures.nonIcon);
    fields_.UndoFrom = from;
    fields_.UndoTo = Index;
    fields_.UndoMid = over;
    form_.menuUndo().SetEnabled(true);
    ClearOkMarks();
    const outcome::Jumped jumped{from, over, Index};
    if (CheckNoMove() == True16)
        EndGame(jumped);
    else
        form_.Report(jumped);
}

void Game::dTimer_Timer()
{
    // Any button lifts a peg, but only the left and the right one keep it
    // lifted: a peg carried by the middle one goes back at the first tick.
    const int16 left = form_.GetAsyncKeyState(VK_LBUTTON);
    const int16 right = form_.GetAsyncKeyState(VK_RBUTTON);
    if (left != 0 || right != 0)
        return;
    if (PutPegBack())
        form_.Report(outcome::PutBack{fields_.DragPin});
}

void Game::CancelDrag()
{
    if (PutPegBack())
        form_.Report(outcome::PutBack{fields_.DragPin});
}

bool Game::PutPegBack()
{
    if (!lifted_)
        return false;
    form_.dTimer().SetEnabled(false);
    lifted_ = false;
    form_.pin().SetPicture(fields_.DragPin, form_.Pictures().pinIcon);
    ClearOkMarks();
    return true;
}

} // namespace kobant
