// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random player: from a seed, one event after another, chosen with an eye
// on the board so that games get played to their end, but with every kind of
// mistake mixed in.

#include "MonkeyEvent.h"

#include <cstdint>
#include <random>
#include <vector>

namespace kobant::monkey {

// What the player sees before choosing the next event.
struct PlayerView {
    int cells = 0;
    std::vector<int> pegs;
    std::vector<int> movable;   // pegs with a legal jump
    std::vector<int> landings;  // of the lifted peg
    bool held[3] = {false, false, false};
    bool dragTimerOn = false;
    bool clockOn = false;
    int width = 1; // cells in a row
    int cursor = 1;
    bool keysHold = false;
    bool mouseCarries = false;
    bool focusOnStartButton = false;
};

class EventGenerator {
public:
    explicit EventGenerator(std::uint64_t seed) : rng_(seed) {}
    MonkeyEvent Next(const PlayerView& view);

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
    bool Chance(int percent) { return Roll(100) < percent; }
    int Pick(const std::vector<int>& from) { return from[static_cast<std::size_t>(Roll(static_cast<int>(from.size())))]; }

    Place RandomPlace(const PlayerView& view, int cellPercent, const std::vector<int>& preferred);
    MonkeyEvent Press(const PlayerView& view);
    OptionsInput Options();
    BoxInput SizeText();
    BoxInput GapText();
    BoxInput Digits(int value);
    BoxInput Pasted();
    BoxInput Typed();

    // The keys (EventGeneratorKeys.cpp).
    MonkeyEvent KeyPlay(const PlayerView& view);
    MonkeyEvent OnStartButton();
    MonkeyEvent AnyKey();
    MonkeyEvent Toward(const PlayerView& view, int target);
    MonkeyEvent PressOrDrop();
    int Target(const PlayerView& view);

    std::mt19937_64 rng_;
    bool keyboard_ = false; // playing with the keys for a while
    int target_ = 0;        // the cell the cursor is on its way to
};

} // namespace kobant::monkey
