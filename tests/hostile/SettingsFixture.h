// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window offscreen, with a game in progress, and the settings
// dialog opened the player's way: by the command, modally. The test's work
// runs inside the dialog's own event loop; message boxes are recorded.

#include "windows/frmMain.h"
#include "windows/frmOption.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kobant::hostile {

struct Shown {
    std::string text;
    int style;
};

// What the window shows of a game: board, record, clock.
struct GameState {
    std::string board;  // in the tests' board letters
    int undoFrom, undoMid, undoTo;
    bool undoEnabled;
    std::string seconds;
    Settings settings;
    friend bool operator==(const GameState&, const GameState&) = default;
};

class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture();
    ~SettingsFixture() override;

    // Opens the dialog by its command and runs work in it; returns once the
    // dialog has closed (the work must close it, or it is cancelled).
    void InDialog(const std::function<void(frmOption&)>& work);

    // A new default game with a jump and three seconds, so that "nothing
    // changed" means something.
    void PlayALittle();
    GameState State() const;

    QPoint At(int cell) const;
    bool CellVisible(int cell) const;
    // Picks up a peg and, where the board has one, makes a legal jump.
    void ExpectTheBoardPlays();

    frmMain window;
    std::vector<Shown> messages;
};

std::string DescribeState(const GameState& state);

} // namespace kobant::hostile
