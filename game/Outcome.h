// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a handler did, as the game reports it to its window: the window says
// it to screen readers and shows the end's message, and asks nothing after.
// Cells are indexes of the array `pin`.

#include "toolkit/Int16.h"

#include <string>
#include <variant>

namespace kobant {

namespace outcome {

struct PickedUp {
    int16 at;
    friend bool operator==(const PickedUp&, const PickedUp&) = default;
};

struct Jumped {
    int16 from, over, to;
    friend bool operator==(const Jumped&, const Jumped&) = default;
};

// A drop that makes no jump; `at` is `backTo` for a drop on the lifted peg's own cell.
struct Refused {
    int16 at, backTo;
    friend bool operator==(const Refused&, const Refused&) = default;
};

// Let go off the cells, or a command came first.
struct PutBack {
    int16 to;
    friend bool operator==(const PutBack&, const PutBack&) = default;
};

// The jump undone: its peg stands on `from` again, and `over` has its peg back.
struct TakenBack {
    int16 from, over, to;
    friend bool operator==(const TakenBack&, const TakenBack&) = default;
};

struct NewBoard {
    int16 rows, columns, hole;
    friend bool operator==(const NewBoard&, const NewBoard&) = default;
};

// No jump is left. Reported after the jump that ended the game, and the game
// goes on only once the player has closed the message.
struct Ended {
    int16 pegsLeft;
    std::string message;
    friend bool operator==(const Ended&, const Ended&) = default;
};

} // namespace outcome

using Outcome = std::variant<outcome::PickedUp, outcome::Jumped, outcome::Refused, outcome::PutBack, outcome::TakenBack,
                             outcome::NewBoard, outcome::Ended>;

} // namespace kobant
