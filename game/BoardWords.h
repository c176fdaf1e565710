// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How screen readers hear the board: its name, its size, where a cell lies,
// and the two boxes that set the size (UTF-8). Rows and columns count from 1.

#include <string>
#include <string_view>

namespace kobant::BoardWords {

constexpr std::string_view Name = "盤面";

inline std::string Size(int rows, int columns)
{
    return std::to_string(rows) + " 行 " + std::to_string(columns) + " 列";
}

inline std::string CellPlace(int row, int column)
{
    return "行 " + std::to_string(row) + " 列 " + std::to_string(column);
}

// Said after the size boxes' common label.
constexpr std::string_view AcrossBox = " 横";
constexpr std::string_view DownBox = " 縦";

} // namespace kobant::BoardWords
