// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventGenerator.h"

#include <array>
#include <cmath>
#include <string>

namespace kobant::monkey {
namespace {

struct KnownText {
    const char* text;
    double value;
};

// Texts that reach a box without being typed, and the number each reads as.
constexpr std::array<KnownText, 30> PastedTexts{{
    {"007", 7},  {"05", 5},     {"-1", -1},   {"-5", -5},   {"+5", 5},    {" 6", 6},   {"4 ", 4},    {"2.5", 2.5},
    {"3.5", 3.5}, {"0.5", 0.5}, {".5", 0.5},  {"0.4", 0.4}, {"1.5", 1.5}, {"1e1", 10}, {"5e0", 5},   {"9e9", 9e9},
    {"1e5", 1e5}, {"abc", 0},   {"x5", 0},    {"5x", 5},    {"12a", 12},  {"５", 0},   {"５５５", 0}, {"-", 0},
    {".", 0},     {"e5", 0},    {"", 0},      {"&H5", 0},   {"0", 0},     {"000", 0},
}};

} // namespace

Place EventGenerator::RandomPlace(const PlayerView& view, int cellPercent, const std::vector<int>& preferred)
{
    Place place;
    place.fx = Roll(100);
    place.fy = Roll(100);
    const int roll = Roll(100);
    if (roll < cellPercent) {
        place.where = Where::Cell;
        place.cell = !preferred.empty() && Chance(75) ? Pick(preferred) : 1 + Roll(std::max(1, view.cells));
    } else if (roll < cellPercent + (100 - cellPercent) / 3) {
        place.where = Where::Gap;
        place.cell = 1 + Roll(std::max(1, view.cells));
        place.side = Roll(2);
    } else if (Chance(50)) {
        place.where = Where::Strip;
    } else {
        place.where = Where::Outside;
        place.side = Roll(4);
        place.fx = 1 + Roll(60);
    }
    return place;
}

MonkeyEvent EventGenerator::Press(const PlayerView& view)
{
    MonkeyEvent e;
    e.kind = Kind::Press;
    const int roll = Roll(100);
    e.button = roll < 75 ? model::Button::Left : roll < 92 ? model::Button::Right : model::Button::Middle;
    for (int tries = 0; view.held[static_cast<int>(e.button)] && tries < 3; ++tries)
        e.button = static_cast<model::Button>((static_cast<int>(e.button) + 1) % 3);
    e.shift = Chance(10);
    e.control = Chance(10);
    e.alt = Chance(5);
    e.place = RandomPlace(view, 85, !view.movable.empty() && Chance(70) ? view.movable : view.pegs);
    return e;
}

BoxInput EventGenerator::Digits(int value)
{
    BoxInput box;
    box.text = std::to_string(value);
    box.value = value;
    box.typed = Chance(30);
    return box;
}

BoxInput EventGenerator::Pasted()
{
    const KnownText& known = PastedTexts[static_cast<std::size_t>(Roll(static_cast<int>(PastedTexts.size())))];
    return {known.text, false, known.value};
}

BoxInput EventGenerator::Typed()
{
    // Only digits pass the key filter, and a box takes three characters.
    static const std::array<const char*, 16> keys{"0", "1", "2", "3", "4", "5", "6", "7",
                                                  "8", "9", "a", "-", ".", "+", " ", "５"};
    BoxInput box;
    box.typed = true;
    std::string digits;
    const int length = Roll(7);
    for (int i = 0; i < length; ++i) {
        const std::string key = keys[static_cast<std::size_t>(Roll(static_cast<int>(keys.size())))];
        box.text += key;
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9' && digits.size() < 3)
            digits += key;
    }
    box.value = digits.empty() ? 0 : std::stod(digits);
    return box;
}

BoxInput EventGenerator::SizeText()
{
    const int roll = Roll(100);
    if (roll < 72)
        return Digits(1 + Roll(7));
    if (roll < 80)
        return Digits(8 + Roll(13));
    if (roll < 90)
        return Pasted();
    if (roll < 97)
        return Typed();
    static const std::array<int, 6> large{999, 180, 181, 30, 32, 33};
    return Digits(large[static_cast<std::size_t>(Roll(static_cast<int>(large.size())))]);
}

BoxInput EventGenerator::GapText()
{
    const int roll = Roll(100);
    if (roll < 70)
        return Digits(Roll(10));
    if (roll < 80)
        return Digits(Roll(2) == 0 ? 0 : 5);
    if (roll < 85)
        return Digits(100 + Roll(900));
    if (roll < 93)
        return Pasted();
    return Typed();
}

OptionsInput EventGenerator::Options()
{
    OptionsInput options;
    options.width = SizeText();
    options.height = SizeText();
    options.gap = GapText();
    options.border = Chance(30);
    options.random = Chance(20);
    options.ok = Chance(75);
    return options;
}

MonkeyEvent EventGenerator::Next(const PlayerView& view)
{
    MonkeyEvent e;
    const bool anyHeld = view.held[0] || view.held[1] || view.held[2];
    if (view.cells > 2000 && Chance(15)) {
        e.kind = Kind::Options;  // large boards are slow to check: move on soon
        e.options = Options();
        return e;
    }
    if (!anyHeld && view.dragTimerOn && Chance(view.keysHold ? 45 : 70)) {
        // The watch ticks every millisecond: it nearly always comes before
        // the player's next press, but not always when the program is busy.
        e.kind = Kind::DragTick;
        return e;
    }
    // Stretches of play with the keys and with the mouse, each with some of the other.
    if (Chance(1) && Chance(50))
        keyboard_ = !keyboard_;
    const int roll = Roll(1000);
    if (roll < 2) {
        e.kind = Kind::ClockBurst;
        e.count = 1 + Roll(8000);
    } else if (roll < 6) {
        e.kind = Chance(50) ? Kind::StartButton : Kind::StartCommand;
    } else if (roll < 14) {
        e.kind = Kind::Options;
        e.options = Options();
    } else if (roll < 40) {
        e.kind = Kind::TakeBack;
    } else if (roll < 100) {
        e.kind = Kind::ClockTick;
    } else if (roll < 260 && view.dragTimerOn) {
        e.kind = Kind::DragTick;
    } else if (keyboard_ ? Chance(anyHeld ? 50 : 94) : Chance(4)) {
        return KeyPlay(view);
    } else if (!anyHeld) {
        if (Chance(90))
            return Press(view);
        e.kind = Kind::Move;
        e.place = RandomPlace(view, 60, {});
    } else if (roll < 300 && !(view.held[0] && view.held[1] && view.held[2])) {
        return Press(view);
    } else if (roll < 650) {
        e.kind = Kind::Move;
        e.place = RandomPlace(view, 75, view.landings);
    } else {
        e.kind = Kind::Release;
        std::vector<model::Button> held;
        for (int b = 0; b < 3; ++b)
            if (view.held[b])
                held.push_back(static_cast<model::Button>(b));
        e.button = held[static_cast<std::size_t>(Roll(static_cast<int>(held.size())))];
        e.place = RandomPlace(view, 75, view.landings);
    }
    return e;
}

} // namespace kobant::monkey
