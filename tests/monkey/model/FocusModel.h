// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which control of the main window has the keyboard, by the rules of the
// window and of Qt: the board has it from the start; Tab and Shift+Tab go
// round the controls that take Tab (the start button, then the board), the
// strip sitting just before the start button; a press gives the focus to a
// control that takes a click (the start button, the strip) when the pointer
// is over it; the start button, clicked, hands the focus to the strip. The
// start command and the settings dialog leave the focus where it was.
// The board and the strip both give their keys to the board.

#include "PointerModel.h"

namespace kobant::model {

enum class Focus { Board, Strip, StartButton };

const char* FocusName(Focus focus);

class FocusModel {
public:
    Focus Now() const { return focus_; }
    // Whether the keys the player types act on the board.
    bool KeysToBoard() const { return focus_ != Focus::StartButton; }
    // Once a check found the focus elsewhere: go on from there.
    void TakeUp(Focus seen) { focus_ = seen; }

    void Tab(bool forward);
    // A press went to receiver with the pointer over under.
    void Pressed(Area receiver, Area under);
    void StartButtonClicked() { focus_ = Focus::Strip; }
    // What a push button does with an arrow key: the focus moves on.
    void ArrowOnStartButton() { Tab(true); }

private:
    Focus focus_ = Focus::Board;
};

} // namespace kobant::model
