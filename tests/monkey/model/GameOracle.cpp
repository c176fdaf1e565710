// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle's predictions: what each handler should do, by the rules.

#include "GameOracle.h"

#include <algorithm>
#include <cmath>

namespace kobant::model {

void GameOracle::NewGame(const Settings& settings, std::optional<float> rnd)
{
    Expected& e = expected_;
    const int cells = settings.MaxPinWidth * settings.MaxPinHeight;
    int hole = 1;
    holeOpen_ = false;
    if (settings.StartRndFlag == 1) {
        if (rnd)
            hole = static_cast<int>(std::floor(cells * static_cast<double>(*rnd) + 1.0));
        else
            holeOpen_ = true;  // read off the new board
    }
    e.settings = settings;
    e.board = ReferenceBoard(settings.MaxPinWidth, settings.MaxPinHeight, std::clamp(hole, 1, cells));
    e.marks.assign(static_cast<std::size_t>(cells) + 1, 0);
    e.looks.assign(static_cast<std::size_t>(cells) + 1, Look::Pin);
    e.looks[0] = Look::None;
    e.looks[static_cast<std::size_t>(std::clamp(hole, 1, cells))] = Look::Non;
    e.enabled = true;
    e.dragWatch = e.clock = false;
    e.time = 0;
    e.caption = std::to_string(e.time);
    e.undoFrom = e.undoMid = e.undoTo = 0;
    e.undoEnabled = false;
    newBoard_ = true;
    expectedHole_ = hole;
}

void GameOracle::DialogRefused() { expected_.messages.push_back({InvalidSizeText, WarningStyle}); }

bool GameOracle::MouseDown(int cell)
{
    Expected& e = expected_;
    // A release off the board is seen only at the watch's next tick; a press
    // that comes first puts the last peg back before anything else.
    PutBack();
    if (!e.board.Peg(cell))
        return false;
    e.dragPin = cell;
    for (int landing : e.board.Landings(cell))
        e.marks[static_cast<std::size_t>(landing)] = 1;
    e.dragWatch = true;
    e.clock = true;
    e.looks[static_cast<std::size_t>(cell)] = Look::CurPin;
    return true;
}

void GameOracle::DragOver(int cell, int state)
{
    Expected& e = expected_;
    if (!e.marks[static_cast<std::size_t>(cell)])
        return;
    if (state == 0)
        e.looks[static_cast<std::size_t>(cell)] = Look::Ok;
    else if (state == 1)
        e.looks[static_cast<std::size_t>(cell)] = Look::Non;
}

void GameOracle::ClearMarks()
{
    Expected& e = expected_;
    for (std::size_t i = 1; i < e.marks.size(); ++i)
        if (e.marks[i]) {
            e.marks[i] = 0;
            e.looks[i] = Look::Non;
        }
}

void GameOracle::DragDrop(int cell)
{
    Expected& e = expected_;
    // A drop after the watch has put the peg back changes nothing.
    if (!e.dragWatch)
        return;
    e.dragWatch = false;
    const int from = e.dragPin;
    if (!e.board.Legal(from, cell)) {
        e.looks[static_cast<std::size_t>(from)] = Look::Pin;
        ClearMarks();
        return;
    }
    const int over = e.board.Between(from, cell);
    e.board.Jump(from, cell);
    e.marks[static_cast<std::size_t>(cell)] = 0;
    e.looks[static_cast<std::size_t>(from)] = Look::Non;
    e.looks[static_cast<std::size_t>(cell)] = Look::Pin;
    e.looks[static_cast<std::size_t>(over)] = Look::Non;
    e.undoFrom = from;
    e.undoMid = over;
    e.undoTo = cell;
    e.undoEnabled = true;
    ClearMarks();
    if (!e.board.AnyJump())
        EndGame();
}

void GameOracle::EndGame()
{
    Expected& e = expected_;
    e.dragWatch = e.clock = false;
    e.enabled = false;
    e.messages.push_back({GameEndText(e.board.Pegs(), e.caption), InformationStyle});
    e.undoFrom = e.undoMid = e.undoTo = 0;
    e.undoEnabled = false;
}

void GameOracle::DragWatchTick(bool leftDown, bool rightDown)
{
    // Any button lifts a peg, but the watch asks for the left and the right
    // one only.
    if (!leftDown && !rightDown)
        PutBack();
}

void GameOracle::PutBack()
{
    Expected& e = expected_;
    if (!e.dragWatch)
        return;
    e.dragWatch = false;
    e.looks[static_cast<std::size_t>(e.dragPin)] = Look::Pin;
    ClearMarks();
}

void GameOracle::ClockTick()
{
    Expected& e = expected_;
    if (e.time >= MaxSeconds) {
        e.clock = false;
        return;
    }
    ++e.time;
    e.caption = std::to_string(e.time);
}

void GameOracle::TakeBack()
{
    Expected& e = expected_;
    PutBack();  // the command by the keyboard, while a peg is lifted
    if (e.undoTo != 0) {
        e.board.SetPeg(e.undoTo, false);
        e.board.SetPeg(e.undoFrom, true);
        e.board.SetPeg(e.undoMid, true);
        e.looks[static_cast<std::size_t>(e.undoTo)] = Look::Non;
        e.looks[static_cast<std::size_t>(e.undoFrom)] = Look::Pin;
        e.looks[static_cast<std::size_t>(e.undoMid)] = Look::Pin;
        e.undoFrom = e.undoMid = e.undoTo = 0;
    }
    e.undoEnabled = false;
}

void GameOracle::CommandChosen() { PutBack(); }

} // namespace kobant::model
