// SPDX-License-Identifier: GPL-3.0-or-later
// The random player at the keyboard: it steers the cell cursor to a peg it
// can jump with and on to a landing hole, but mixes in every other key, held
// keys that repeat, modifiers, Tab, and keys while the mouse is busy.

#include "EventGenerator.h"

#include <algorithm>
#include <cstdlib>

namespace kobant::monkey {
namespace {

MonkeyEvent KeyEvent(KeyName key, int count = 1)
{
    MonkeyEvent e;
    e.kind = Kind::Key;
    e.key = key;
    e.count = count;
    if (key == KeyName::Backtab)
        e.shift = true;
    return e;
}

bool Contains(const std::vector<int>& cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

MonkeyEvent EventGenerator::AnyKey()
{
    MonkeyEvent e = KeyEvent(static_cast<KeyName>(Roll(10)), Chance(15) ? 2 + Roll(5) : 1);
    e.keypad = e.key <= KeyName::Right && Chance(15);
    if (e.key != KeyName::Tab && e.key != KeyName::Backtab) {
        e.shift = Chance(20);
        e.control = Chance(20);
        e.alt = Chance(10);
    }
    return e;
}

MonkeyEvent EventGenerator::OnStartButton()
{
    const int roll = Roll(100);
    if (roll < 30)
        return KeyEvent(static_cast<KeyName>(Roll(4))); // an arrow moves on to the board
    if (roll < 50)
        return KeyEvent(Chance(50) ? KeyName::Tab : KeyName::Backtab);
    if (roll < 62)
        return KeyEvent(KeyName::Space, Chance(20) ? 2 + Roll(4) : 1);
    if (roll < 80)
        return KeyEvent(Chance(40) ? KeyName::Return : Chance(50) ? KeyName::Enter : KeyName::Escape);
    return AnyKey();
}

MonkeyEvent EventGenerator::PressOrDrop()
{
    const int roll = Roll(100);
    return KeyEvent(roll < 50   ? KeyName::Space
                    : roll < 80 ? KeyName::Return
                                : KeyName::Enter,
                    Chance(12) ? 2 + Roll(3) : 1);
}

int EventGenerator::Target(const PlayerView& view)
{
    // Keep on to the same cell while it still serves.
    const std::vector<int>& wanted = view.keysHold ? view.landings : view.movable;
    if (target_ >= 1 && target_ <= view.cells && (Contains(wanted, target_) || (wanted.empty() && Chance(95))))
        return target_;
    if (!wanted.empty() && Chance(85))
        target_ = Pick(wanted);
    else if (!view.keysHold && !view.pegs.empty() && Chance(60))
        target_ = Pick(view.pegs);
    else
        target_ = 1 + Roll(std::max(1, view.cells));
    return target_;
}

MonkeyEvent EventGenerator::Toward(const PlayerView& view, int target)
{
    const int width = std::max(1, view.width);
    const int rows = (target - 1) / width - (view.cursor - 1) / width;
    const int columns = (target - 1) % width - (view.cursor - 1) % width;
    const bool alongRow = rows == 0 || (columns != 0 && Roll(std::abs(rows) + std::abs(columns)) < std::abs(columns));
    const int distance = std::abs(alongRow ? columns : rows);
    const KeyName key = alongRow ? (columns < 0 ? KeyName::Left : KeyName::Right)
                                 : (rows < 0 ? KeyName::Up : KeyName::Down);
    // Far off, the player holds the key down and lets it repeat, now and then one cell too far.
    int count = 1;
    if (distance > 1 && Chance(40))
        count = std::min(60, distance + (Chance(15) ? 1 : 0));
    MonkeyEvent e = KeyEvent(key, count);
    e.keypad = Chance(8);
    return e;
}

MonkeyEvent EventGenerator::KeyPlay(const PlayerView& view)
{
    if (view.focusOnStartButton)
        return OnStartButton();
    const int roll = Roll(100);
    if (roll < 5)
        return AnyKey();
    if (roll < 8)
        return KeyEvent(Chance(60) ? KeyName::Tab : KeyName::Backtab);
    if (view.mouseCarries)
        return Chance(50) ? AnyKey() : PressOrDrop();
    if (view.keysHold && roll < 12)
        return KeyEvent(KeyName::Escape);
    if (roll < 14)
        return KeyEvent(static_cast<KeyName>(Roll(4)), Chance(30) ? 2 + Roll(10) : 1); // wandering
    const int target = Target(view);
    if (view.cursor == target)
        return PressOrDrop();
    return Toward(view, target);
}

} // namespace kobant::monkey
