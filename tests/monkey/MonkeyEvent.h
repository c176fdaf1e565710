// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thing the random player does, as plain data, so that a run can be
// replayed and shrunk. Places are relative (a cell by number, a point by
// percent) so that a shortened run still means something on its board.

#include "tests/monkey/model/PointerModel.h"

#include <string>

namespace kobant::monkey {

enum class Where { Cell, Gap, Strip, Outside };

struct Place {
    Where where = Where::Cell;
    int cell = 1;      // Cell, Gap: a cell number, taken modulo the board
    int fx = 50;       // percent across the cell or the strip; Outside: pixels beyond the edge
    int fy = 50;
    int side = 0;      // Gap: 0 right of the cell, 1 below it. Outside: 0 left, 1 right, 2 below, 3 above
};

struct BoxInput {
    std::string text;    // UTF-8
    bool typed = false;  // typed key by key into the emptied box, else set as pasted text
    double value = 0;    // the number the box reads as, known from how the text was made
};

struct OptionsInput {
    BoxInput width, height, gap;
    bool border = false;
    bool random = false;
    bool ok = true;  // OK, else cancel
};

// The keys the random player types. Enter is the keypad's.
enum class KeyName { Up, Down, Left, Right, Space, Return, Enter, Escape, Tab, Backtab };

enum class Kind {
    Key, // one key, typed or held down until it repeats
    Press,
    Move,
    Release,
    DragTick,     // one tick of dTimer, while it is on
    ClockTick,    // one tick of CntTimer, while it is on
    ClockBurst,   // many ticks of CntTimer
    StartButton,  // the start button, as the keyboard clicks it
    StartCommand, // 開始(&S)
    TakeBack,     // 一手もどす(&U), chosen whether enabled or not
    Options,      // the settings dialog, closed by OK or cancel
};

struct MonkeyEvent {
    Kind kind = Kind::Move;
    model::Button button = model::Button::Left;
    bool shift = false, control = false, alt = false;
    Place place;
    int count = 1; // Key: the presses, the first one and those of auto-repeat
    OptionsInput options;
    KeyName key = KeyName::Space;
    bool keypad = false; // Key: an arrow of the keypad
};

std::string Describe(const MonkeyEvent& event);

} // namespace kobant::monkey
