// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board's keys should do, restated from the rules of keyboard play:
// a cell cursor that the arrow keys move one cell at a time, stopping at the
// board's edges; Space or Enter pressing on the cursor's cell as the left
// button does, and once that holds a peg, carrying it (leaving one cell,
// entering the next) and letting go on the cursor's cell; Escape letting go
// off the cells. The cursor is drawn once the keys are used and hidden by a
// press of the mouse on the board, which also ends a hold of the keys. While
// the mouse carries a peg the keys move nothing.
//
// The cell events come out as the pointer's do, for the oracle to apply.

#include "PointerModel.h"

#include <vector>

namespace kobant::model {

enum class Arrow { Up, Down, Left, Right };

class KeyboardModel {
public:
    int Cursor() const { return cursor_; }
    bool Shown() const { return shown_; }
    // Whether the rules fix if the cursor is drawn: they leave it open after
    // the keys were tried while the mouse carried a peg.
    bool ShownKnown() const { return shownKnown_; }
    bool Holding() const { return holding_; }

    // width, cells: the board's.
    std::vector<CellEvent> Step(Arrow arrow, int width, int cells, bool mouseCarries);

    // Space or Enter: what the board raises on the cursor's cell.
    struct Activation {
        enum class Kind { Nothing, MouseDown, Drop } kind = Kind::Nothing;
        int cell = 0;
    };
    Activation Activate(bool autoRepeat, bool mouseCarries);
    // The mouse-down of Activate lifted a peg: the keys hold it, over its cell.
    std::vector<CellEvent> HoldBegun();
    // Whether the board takes Escape.
    bool Escape();

    void BoardPressed(); // by the mouse
    void EndHold();      // a command, or a new board
    // The cursor keeps its row and column, or the nearest the board has.
    void NewBoard(int oldWidth, int width, int cells);
    // After a check: the cursor's drawing is what was seen.
    void Seen(bool shown);

private:
    void Used(bool mouseCarries);

    int cursor_ = 1;
    bool shown_ = false;
    bool shownKnown_ = true;
    bool holding_ = false;
};

} // namespace kobant::model
