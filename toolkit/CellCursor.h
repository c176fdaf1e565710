// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell cursor for the keyboard: it steps one cell up, down, left or right,
// stops at the edges of the rows the cells lie in, and is shown only once
// the keyboard has been used.

#include "ImageArray.h"

namespace kobant {

enum class Step { Up, Down, Left, Right };

class CellCursor {
public:
    int16 Index() const { return index_; }
    bool Shown() const { return shown_; }
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }

    // Moves one cell, unless that leaves the rows; true when it moved.
    bool Move(Step step, const ImageArray& cells);
    // The cells may have been loaded anew: the cursor keeps its row and
    // column, or the nearest ones the new board has.
    void Reloaded(const ImageArray& cells);

private:
    int16 index_ = 1;
    int row_ = 0, column_ = 0;  // of index_, counted from 0
    bool shown_ = false;
};

} // namespace kobant
