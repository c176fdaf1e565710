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
//
// Which widget a press goes to also decides where the keyboard focus goes
// (see FocusModel), so the places are told apart that far.

#include <optional>
#include <vector>

namespace kobant::model {

enum class Button { Left, Right, Middle };

// The widgets of the main window that take a press differently.
enum class Area { Board, StartButton, Strip, Elsewhere };

struct CellEvent {
    enum class Kind { DragOver, DragDrop } kind;
    int cell;
    int state;  // drag-over only
};

class PointerModel {
public:
    // under: where the pointer is; cellUnder: the visible cell of the board
    // there, 0 for none. Answers the cell that gets a mouse-down.
    std::optional<int> Press(Button button, Area under, int cellUnder, bool cellsEnabled);
    std::optional<int> Press(Button button, bool onBoard, int cellUnder, bool cellsEnabled)
    {
        return Press(button, onBoard ? Area::Board : Area::Elsewhere, cellUnder, cellsEnabled);
    }
    // The widget the last press went to.
    Area Receiver() const { return receiver_; }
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
    enum class Grab { None, Held, Lost };
    static int Index(Button button) { return static_cast<int>(button); }

    bool held_[3] = {false, false, false};
    Grab grab_ = Grab::None;
    Area grabber_ = Area::Elsewhere; // while the grab is held
    Area receiver_ = Area::Elsewhere;
    bool dragging_ = false;
    int hover_ = 0;
};

} // namespace kobant::model
