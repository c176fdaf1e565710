// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the board restated plainly, to check the game against: pegs in
// a grid of rows and columns, and a jump two cells along a row, a column or a
// diagonal, over a peg into a hole. It shares no code with the game.

#include <vector>

namespace kobant::model {

class ReferenceBoard {
public:
    ReferenceBoard() = default;
    // Every cell 1 ... width * height holds a peg but the hole.
    ReferenceBoard(int width, int height, int hole);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Cells() const { return width_ * height_; }
    bool Contains(int cell) const { return cell >= 1 && cell <= Cells(); }
    bool Peg(int cell) const { return pegs_.at(static_cast<std::size_t>(cell)) != 0; }
    int Pegs() const;

    // The cell halfway between two cells that lie two rows and/or two
    // columns apart in a straight line; 0 for any other pair.
    int Between(int from, int to) const;
    bool Legal(int from, int to) const;
    std::vector<int> Landings(int from) const;  // ascending
    bool AnyJump() const;

    void Jump(int from, int to);  // only a legal one
    void SetPeg(int cell, bool peg) { pegs_.at(static_cast<std::size_t>(cell)) = peg ? 1 : 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<char> pegs_;  // element 0 unused
};

} // namespace kobant::model
