// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player (or a test) can see of one game at one moment: every cell's
// state, picture and flags, the game's fields, the two timers, the take-back
// command, the seconds shown and the messages shown so far.

#include "game/Game.h"

#include <string>
#include <vector>

namespace kobant::model {

// Which of the five holders' pictures a cell shows.
enum class Look : unsigned char { None, Pin, Non, Ok, CurPin, Drag, Foreign };

const char* LookName(Look look);

struct CellView {
    CellTag tag = CellTag::Blank;
    Look look = Look::None;
    bool enabled = true;
    bool visible = false;
    float left = 0, top = 0, width = 0, height = 0;
};

struct Message {
    std::string text;
    int style = 0;
    friend bool operator==(const Message&, const Message&) = default;
};

struct Snapshot {
    std::vector<CellView> cells;  // element 0 is the template
    GameFields fields;
    Settings settings;
    bool dragWatch = false;  // dTimer
    bool clock = false;      // CntTimer
    bool undoEnabled = false;
    std::string caption;
    std::vector<Message> messages;

    int Cells() const { return static_cast<int>(cells.size()) - 1; }
    const CellView& Cell(int index) const { return cells.at(static_cast<std::size_t>(index)); }
};

// Everything a snapshot is taken from; the window and the fake fill it alike.
struct SnapshotSources {
    const ImageArray& pin;
    const CellPictures& pictures;
    const Game& game;
    bool dragWatch;
    bool clock;
    bool undoEnabled;
    std::string caption;
    const std::vector<Message>& messages;
};

Snapshot Capture(const SnapshotSources& sources);

// The board in the tests' board letters.
std::string BoardText(const Snapshot& snapshot);

} // namespace kobant::model
