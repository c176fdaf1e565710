// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerModel.h"

namespace kobant::model {

std::optional<int> PointerModel::Press(Button button, bool onBoard, int cellUnder, bool cellsEnabled)
{
    const bool first = !AnyHeld();
    if (first)
        grab_ = onBoard ? Grab::Board : Grab::Elsewhere;
    held_[Index(button)] = true;
    const bool toBoard = grab_ == Grab::Board || (grab_ == Grab::Lost && onBoard);
    if (!toBoard)
        return std::nullopt;
    if (dragging_ && first) {
        // The board's drag lost its release to someone else: it gives way.
        dragging_ = false;
        hover_ = 0;
    }
    if (dragging_ || cellUnder == 0 || !cellsEnabled)
        return std::nullopt;
    return cellUnder;
}

void PointerModel::DragBegun()
{
    dragging_ = true;
    hover_ = 0;
}

std::vector<CellEvent> PointerModel::Move(bool onBoard, int cellUnder)
{
    std::vector<CellEvent> events;
    static_cast<void>(onBoard);  // with a button held only the grab decides
    if (grab_ != Grab::Board || !dragging_ || !AnyHeld())
        return events;
    if (cellUnder != hover_) {
        if (hover_ != 0)
            events.push_back({CellEvent::Kind::DragOver, hover_, 1});
        if (cellUnder != 0)
            events.push_back({CellEvent::Kind::DragOver, cellUnder, 0});
        hover_ = cellUnder;
    } else if (cellUnder != 0) {
        events.push_back({CellEvent::Kind::DragOver, cellUnder, 2});
    }
    return events;
}

std::vector<CellEvent> PointerModel::Release(Button button, int cellUnder)
{
    std::vector<CellEvent> events;
    held_[Index(button)] = false;
    if (AnyHeld())
        return events;
    if (grab_ == Grab::Board && dragging_) {
        dragging_ = false;
        hover_ = 0;
        if (cellUnder != 0)
            events.push_back({CellEvent::Kind::DragDrop, cellUnder, 0});
    }
    grab_ = Grab::None;
    return events;
}

void PointerModel::ModalWindowShown()
{
    if (AnyHeld())
        grab_ = Grab::Lost;
}

void PointerModel::EndDrag()
{
    dragging_ = false;
    hover_ = 0;
}

void PointerModel::ButtonsAsked()
{
    if (!AnyHeld())
        EndDrag();
}

} // namespace kobant::model
