// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of the main window: the board, the moves, the end of a game,
// take-back and the clock. Every handler runs on the UI thread, one at a time.

#include "BoardLimits.h"
#include "MainForm.h"
#include "Settings.h"

#include <string>

namespace kobant {

// The private game fields of the main window.
struct GameFields {
    int16 DragPin = 0;     // source of the current or last drag
    int16 TimeCnt = 0;     // seconds of the current game
    int16 UndoTo = 0;      // take-back record; all three 0 when none is held
    int16 UndoFrom = 0;
    int16 UndoMid = 0;
    int16 PinMgTwips = 0;  // the gap in twips
};

class Game {
public:
    explicit Game(MainForm& form) : form_(form) {}

    Settings settings;

    // Begins a new game on the current settings. A board the settings cannot
    // describe (see CheckSettings) is refused and nothing changes. Each
    // handler reports what it did through MainForm::Report.
    bool Start();
    SettingsFault CheckSettings(const Settings& candidate) const;

    // Cell events of the array `pin`.
    void pin_MouseDown(int16 Index, int16 Button, int16 Shift, float X, float Y);
    void pin_DragOver(int16 Index, float X, float Y, int16 State);
    void pin_DragDrop(int16 Index, float X, float Y);
    void dTimer_Timer();
    // A command chosen while a peg is lifted (by the keyboard) puts it back
    // first, as a release off the board would.
    void CancelDrag();

    void menuUndo_Click();
    void CntTimer_Timer();

    int16 CanJump(int16 cell, int16 offset, int16 rowStep) const;
    void MarkJump(int16 cell, int16 offset, int16 rowStep);
    void ClearOkMarks();
    int16 CheckNoMove() const;
    int16 IsJumpDistance(int16 cell) const;

    const GameFields& fields() const { return fields_; }
    // The cell whose peg is lifted, not yet dropped; 0 when none is.
    int16 LiftedPeg() const { return lifted_ ? fields_.DragPin : 0; }

private:
    // The jump that ended the game is reported with the end, once the board is locked.
    void EndGame(const outcome::Jumped& lastJump);
    // Nothing when no peg is lifted.
    bool PutPegBack();
    void SetCell(int16 index, CellTag tag, const Picture* picture);

    MainForm& form_;
    GameFields fields_;
    // MaxPinWidth as the board in play was built with; settings written but
    // refused by Start do not reach the rules.
    int16 boardWidth_ = 0;
    bool lifted_ = false;
};

} // namespace kobant
