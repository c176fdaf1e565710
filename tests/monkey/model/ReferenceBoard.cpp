// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceBoard.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kobant::model {

ReferenceBoard::ReferenceBoard(int width, int height, int hole)
    : width_(width), height_(height), pegs_(static_cast<std::size_t>(width * height + 1), 1)
{
    pegs_[0] = 0;
    SetPeg(hole, false);
}

int ReferenceBoard::Pegs() const { return static_cast<int>(std::count(pegs_.begin() + 1, pegs_.end(), 1)); }

int ReferenceBoard::Between(int from, int to) const
{
    if (!Contains(from) || !Contains(to))
        return 0;
    const int rows = (to - 1) / width_ - (from - 1) / width_;
    const int columns = (to - 1) % width_ - (from - 1) % width_;
    const bool straight = (rows == 0 || std::abs(rows) == 2) && (columns == 0 || std::abs(columns) == 2);
    if (!straight || (rows == 0 && columns == 0))
        return 0;
    return from + rows / 2 * width_ + columns / 2;
}

bool ReferenceBoard::Legal(int from, int to) const
{
    const int over = Between(from, to);
    return over != 0 && Peg(from) && Peg(over) && !Peg(to);
}

std::vector<int> ReferenceBoard::Landings(int from) const
{
    std::vector<int> landings;
    if (!Contains(from))
        return landings;
    const int row = (from - 1) / width_, column = (from - 1) % width_;
    for (int rows = -2; rows <= 2; rows += 2)
        for (int columns = -2; columns <= 2; columns += 2) {
            const int r = row + rows, c = column + columns;
            if (r < 0 || r >= height_ || c < 0 || c >= width_)
                continue;
            const int to = r * width_ + c + 1;
            if (Legal(from, to))
                landings.push_back(to);
        }
    std::sort(landings.begin(), landings.end());
    return landings;
}

bool ReferenceBoard::AnyJump() const
{
    for (int cell = 1; cell <= Cells(); ++cell)
        if (Peg(cell) && !Landings(cell).empty())
            return true;
    return false;
}

void ReferenceBoard::Jump(int from, int to)
{
    if (!Legal(from, to))
        throw std::logic_error("the reference board was asked for an illegal jump");
    SetPeg(Between(from, to), false);
    SetPeg(from, false);
    SetPeg(to, true);
}

} // namespace kobant::model
