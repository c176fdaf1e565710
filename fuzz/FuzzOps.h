// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the fuzzer's bytes read as events. Each event is an op byte, then its
// arguments:
//   Press      button (byte % 3: left, right, middle), place
//   Move       place
//   Release    button, place
//   DragTick, ClockTick, TakeBack, StartButton, CommandChosen: nothing
//   ClockBurst count (two bytes)
//   Settings   width, height, gap (each: a byte below 200 for a small value,
//              else two more bytes for any 16-bit value), border (byte % 4),
//              random hole (byte % 3), the random value (byte / 256)
// A place is a byte: 0 off the board, below 250 a cell (1 + (byte - 1) modulo
// the cells), else two more bytes for a cell modulo the cells.

#include <cstdint>

namespace kobant::fuzz {

enum class Op : std::uint8_t {
    Press,
    Move,
    Release,
    DragTick,
    ClockTick,
    ClockBurst,
    TakeBack,
    StartButton,
    Settings,
    CommandChosen,  // a command by the keyboard: the window puts a lifted peg back
    Count,
};

constexpr std::uint8_t Code(Op op) { return static_cast<std::uint8_t>(op); }

} // namespace kobant::fuzz
