// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One fuzz input played on a game over the display-free fake window. The
// harness stands in for the toolkit: it raises the cell events as the board
// would for the pointer, ticks only running timers and chooses only enabled
// commands; after every event the game is checked against the model.

#include "FuzzInput.h"
#include "game/Game.h"
#include "tests/monkey/model/GameOracle.h"
#include "tests/monkey/model/PointerModel.h"
#include "tests/support/FakeMainForm.h"

#include <string>
#include <vector>

namespace kobant::fuzz {

class GameHarness {
public:
    GameHarness();
    // Plays the input; false when a check failed, with Report() telling why.
    bool Play(FuzzInput& input);
    std::string Report() const;

private:
    void Step(FuzzInput& input);
    int Place(FuzzInput& input);
    static model::Button ButtonOf(FuzzInput& input);
    void HoldButtons();
    void Press(model::Button button, int cell);
    void Move(int cell);
    void Release(model::Button button, int cell);
    void Raise(const std::vector<model::CellEvent>& events);
    void Settings(FuzzInput& input);
    void NewBoard();
    static int16 SettingValue(FuzzInput& input, int small);
    void Check();
    template <typename Handler>
    void Call(const char* name, Handler&& handler);

    testing::FakeMainForm form_;
    Game game_{form_};
    model::GameOracle oracle_{model::BoardMeasures{}};
    model::PointerModel pointer_;
    model::Faults faults_;
    std::vector<std::string> log_;
};

} // namespace kobant::fuzz
