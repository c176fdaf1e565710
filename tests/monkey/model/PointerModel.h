// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which cell events the board raises for the pointer, as the toolkit promises
// them: a mouse-down on an enabled cell when no drag goes on; while a drag
// goes on, drag-over on entering (0), leaving (1) and moving within (2) a
// cell, and a drop on the release of the last button over a cell.
//
// Qt routes the mouse by an implicit grab: while any button is held, every
// event goes to the widget that took the first press. A modal window clears
// that grab; from then until every button is up, presses go to the widget
// under the pointer and moves and releases go nowhere.

#include <optional>
#include <vector>

namespace kobant::model {

enum class Button { Left, Right, Middle };

struct CellEvent {
    enum class Kind { DragOver, DragDrop } kind;
    int cell;
    int state;  // drag-over only
};

class PointerModel {
public:
    // onBoard: the pointer is over the board's visible part; cellUnder: the
    // visible cell there, 0 for none. Answers the cell that gets a mouse-down.
    std::optional<int> Press(Button button, bool onBoard, int cellUnder, bool cellsEnabled);
    void DragBegun();
    std::vector<CellEvent> Move(bool onBoard, int cellUnder);
    std::vector<CellEvent> Release(Button button, int cellUnder);
    // A new board, or a command of the window, ends the drag in progress.
    void EndDrag();
    // The drag watch asked for the buttons: finding them all up ends a drag
    // whose release went elsewhere.
    void ButtonsAsked();
    void ModalWindowShown();

    bool Held(Button button) const { return held_[Index(button)]; }
    bool AnyHeld() const { return held_[0] || held_[1] || held_[2]; }
    bool Dragging() const { return dragging_; }

private:
    enum class Grab { None, Board, Elsewhere, Lost };
    static int Index(Button button) { return static_cast<int>(button); }

    bool held_[3] = {false, false, false};
    Grab grab_ = Grab::None;
    bool dragging_ = false;
    int hover_ = 0;
};

} // namespace kobant::model
