// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game should do, handler by handler: the rules applied to the
// reference board, compared with what the game did after each event. Besides
// the full prediction, every check also tests what any sound program keeps
// (pictures that match states, legal jumps only, a consistent record), so
// that a fault reads as what went wrong, not just as a difference.

#include "BoardRules.h"
#include "Faults.h"
#include "ReferenceBoard.h"
#include "Snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace kobant::model {

class GameOracle {
public:
    explicit GameOracle(const BoardMeasures& measures) : measures_(measures) {}

    // A new game on settings that Buildable accepts. rnd: the value the game
    // draws for a random starting hole, when the caller knows it.
    void NewGame(const Settings& settings, std::optional<float> rnd);
    // The settings dialog refused what its boxes hold: a warning, nothing else.
    void DialogRefused();

    // The cell events, as the toolkit raises them: a mouse-down only on an
    // enabled cell, drag-over and drop only while a drag goes on. MouseDown
    // answers whether a drag begins.
    bool MouseDown(int cell);
    void DragOver(int cell, int state);
    void DragDrop(int cell);
    // Ticks come only while their timer is on; the command only while enabled.
    void DragWatchTick(bool leftDown, bool rightDown);
    void ClockTick();
    void TakeBack();
    // A command of the window (by the keyboard): a lifted peg goes back first.
    void CommandChosen();

    // Compares what the game shows now with what it should; then the next
    // events are predicted from here.
    void Check(const Snapshot& observed, Faults& faults);

    bool CellsEnabled() const { return expected_.enabled; }
    const ReferenceBoard& Board() const { return expected_.board; }
    const Settings& CurrentSettings() const { return expected_.settings; }
    int Jumps() const { return jumps_; }
    int GamesEnded() const { return gamesEnded_; }
    long Checks() const { return checks_; }

private:
    struct Expected {
        Settings settings;
        ReferenceBoard board;
        std::vector<char> marks;  // "ok"
        std::vector<Look> looks;
        bool enabled = true;
        bool dragWatch = false;
        bool clock = false;
        int dragPin = 0;
        int time = 0;
        std::string caption = "0";
        int undoFrom = 0, undoMid = 0, undoTo = 0;
        bool undoEnabled = false;
        std::vector<Message> messages;  // shown since the last check
    };

    void ClearMarks();
    void PutBack();
    void EndGame();
    bool CheckNewBoard(const Snapshot& observed, Faults& faults);
    void CheckTransition(const Snapshot& observed, Faults& faults);
    void CheckInvariants(const Snapshot& observed, bool justEnded, Faults& faults) const;
    void CheckPredicted(const Snapshot& observed, Faults& faults) const;
    void TakeUp(const Snapshot& observed);
    void SetBoardFrom(const Snapshot& observed, ReferenceBoard& board) const;

    BoardMeasures measures_;
    Expected expected_;
    ReferenceBoard seen_;  // the pegs of the last check, moved on only by what the game did
    Snapshot last_;
    bool newBoard_ = false;
    bool holeOpen_ = false;
    int expectedHole_ = 1;
    int jumps_ = 0;
    int gamesEnded_ = 0;
    long checks_ = 0;
};

} // namespace kobant::model
