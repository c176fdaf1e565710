// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the random player against the real main window, offscreen.
// Each event goes through Qt as the player would make it; the model is told
// what the toolkit should have raised; after each event the whole window is
// checked against the model.

#include "BoardGeometry.h"
#include "EventGenerator.h"
#include "HandlerFaultWatch.h"
#include "MonkeyEvent.h"
#include "tests/monkey/model/FocusModel.h"
#include "tests/monkey/model/GameOracle.h"
#include "tests/monkey/model/KeyboardModel.h"
#include "tests/monkey/model/PointerModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobant {
class frmMain;
}

namespace kobant::monkey {

class QuietGameTimers;

struct RunCounts {
    long events = 0;
    long newGames = 0;
    long refusedSettings = 0;
    int largestBoard = 0;
    long keys = 0;     // key presses, auto-repeated ones too
    long keyLifts = 0; // pegs the keys picked up
    long keyJumps = 0;
    long keyEnds = 0; // games the keys ended
};

class MonkeyRun {
public:
    MonkeyRun();
    ~MonkeyRun();
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    // False when a check failed after the event.
    bool Step(const MonkeyEvent& event);

    // Whether the window passed its checks as it was first shown.
    bool StartedWell() const { return !faults_.Any(); }
    PlayerView View() const;
    std::string FaultText() const { return faults_.Text(); }
    // The first fault without its numbers: what a shrunk run must still show.
    std::string Category() const;
    std::string StrayOutput() const { return strayOutput_; }
    const RunCounts& Counts() const { return counts_; }
    const model::GameOracle& Oracle() const { return oracle_; }

private:
    void MoveFirst(const PointerTarget& target);
    void Press(const MonkeyEvent& event);
    void Move(const MonkeyEvent& event);
    void Release(const MonkeyEvent& event);
    void Options(const OptionsInput& options);
    // The keys (MonkeyRunKeys.cpp).
    void Key(const MonkeyEvent& event);
    struct StartButtonKeys {
        bool pressed = false;  // by Space: released, it clicks
        bool mayClick = false; // Enter
    };
    void KeyDown(const MonkeyEvent& event, bool autoRepeat, StartButtonKeys& button);
    void Raise(const std::vector<model::CellEvent>& events);
    void CheckKeys();
    void StartButtonClicked();
    template <typename Handler>
    void Call(const char* name, Handler&& handler);
    void StartedByTheWindow();
    void CheckToolkit();
    void Check();
    std::optional<Settings> Accepted(const OptionsInput& options) const;
    model::Snapshot Capture() const;
    // The window's public controls (its game-facing ones share their names).
    const frmMain& Shown() const { return *window_; }

    std::unique_ptr<frmMain> window_;
    std::unique_ptr<QuietGameTimers> quiet_;
    HandlerFaultWatch watch_;
    model::BoardMeasures measures_;
    model::GameOracle oracle_;
    model::PointerModel pointer_;
    model::KeyboardModel keys_;
    model::FocusModel focus_;
    model::Faults faults_;
    std::vector<model::Message> messages_;
    std::string strayOutput_;
    RunCounts counts_;
    int startClicks_ = 0;
    std::optional<QPoint> lastPoint_;  // where Qt last saw the pointer
};

} // namespace kobant::monkey
