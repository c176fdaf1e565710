// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHarness.h"

#include "FuzzOps.h"
#include "tests/monkey/model/BoardRules.h"
#include "tests/monkey/model/Snapshot.h"
#include "toolkit/MessageBoxStyles.h"

#include <exception>
#include <sstream>

namespace kobant::fuzz {
namespace {

const char* ButtonName(model::Button b)
{
    return b == model::Button::Left ? "left" : b == model::Button::Right ? "right" : "middle";
}

std::string PlaceName(int cell) { return cell == 0 ? "off the board" : "cell " + std::to_string(cell); }

} // namespace

GameHarness::GameHarness()
{
    game_.settings = kobant::Settings{};
    Call("Start", [this] { game_.Start(); });
    oracle_.NewGame(game_.settings, std::nullopt);
    Check();
}

template <typename Handler>
void GameHarness::Call(const char* name, Handler&& handler)
{
    // The window would report the fault and go on; for the fuzzer it is one.
    try {
        handler();
    } catch (const std::exception& fault) {
        faults_.Add(name, " threw: ", fault.what());
    }
}

int GameHarness::Place(FuzzInput& input)
{
    const int cells = form_.pin().UBound();
    const int b = input.Byte();
    if (b == 0 || cells == 0)
        return 0;
    if (b < 250)
        return 1 + (b - 1) % cells;
    const int wide = static_cast<std::uint16_t>(input.Int16());
    return 1 + wide % cells;
}

model::Button GameHarness::ButtonOf(FuzzInput& input) { return static_cast<model::Button>(input.Byte() % 3); }

void GameHarness::Raise(const std::vector<model::CellEvent>& events)
{
    for (const model::CellEvent& e : events) {
        if (e.kind == model::CellEvent::Kind::DragOver) {
            Call("pin_DragOver", [&] { game_.pin_DragOver(static_cast<int16>(e.cell), 0, 0, static_cast<int16>(e.state)); });
            oracle_.DragOver(e.cell, e.state);
        } else {
            Call("pin_DragDrop", [&] { game_.pin_DragDrop(static_cast<int16>(e.cell), 0, 0); });
            oracle_.DragDrop(e.cell);
        }
    }
}

void GameHarness::HoldButtons()
{
    // What GetAsyncKeyState answers: nonzero while a button is down.
    const auto state = [this](model::Button b) { return pointer_.Held(b) ? static_cast<int16>(-32768) : static_cast<int16>(0); };
    form_.leftButton = state(model::Button::Left);
    form_.rightButton = state(model::Button::Right);
    form_.middleButton = state(model::Button::Middle);
}

void GameHarness::Press(model::Button button, int cell)
{
    if (pointer_.Held(button))
        return;
    Raise(pointer_.Move(cell != 0, cell));  // the move to the new place comes first
    const bool enabled = cell != 0 && form_.pin()[static_cast<int16>(cell)].Enabled;
    const auto down = pointer_.Press(button, cell != 0, cell, enabled);
    HoldButtons();
    if (!down)
        return;
    const int dragsBefore = form_.dragsBegun;
    Call("pin_MouseDown", [&] { game_.pin_MouseDown(static_cast<int16>(*down), 1, 0, 0, 0); });
    oracle_.MouseDown(*down);
    if (form_.dragsBegun != dragsBefore)
        pointer_.DragBegun();
}

void GameHarness::Move(int cell) { Raise(pointer_.Move(cell != 0, cell)); }

void GameHarness::Release(model::Button button, int cell)
{
    if (!pointer_.Held(button))
        return;
    Raise(pointer_.Move(cell != 0, cell));
    const std::vector<model::CellEvent> events = pointer_.Release(button, cell);
    HoldButtons();
    Raise(events);
}

int16 GameHarness::SettingValue(FuzzInput& input, int small)
{
    const int b = input.Byte();
    return b < 200 ? static_cast<int16>(b % small) : input.Int16();
}

void GameHarness::NewBoard()
{
    pointer_.EndDrag();  // the board widget ends a drag when its cells are reloaded
}

void GameHarness::Settings(FuzzInput& input)
{
    kobant::Settings candidate;
    candidate.MaxPinWidth = SettingValue(input, 13);
    candidate.MaxPinHeight = SettingValue(input, 13);
    candidate.PinMg = SettingValue(input, 21);
    candidate.PinBorder = static_cast<int16>(input.Byte() % 4);
    candidate.StartRndFlag = static_cast<int16>(input.Byte() % 3);
    const float rnd = static_cast<float>(input.Byte()) / 256.0f;
    form_.rndValues.assign(1, rnd);
    std::ostringstream line;
    line << "settings " << candidate.MaxPinWidth << " x " << candidate.MaxPinHeight << " gap " << candidate.PinMg
         << " border " << candidate.PinBorder << " rnd " << candidate.StartRndFlag << " (" << rnd << "), Start";
    log_.push_back(line.str());

    const kobant::Settings kept = game_.settings;
    game_.settings = candidate;
    bool built = false;
    Call("Start", [&] { built = game_.Start(); });
    const bool buildable = model::Buildable(candidate, model::BoardMeasures{});
    if (built != buildable)
        faults_.Add("Start ", built ? "built" : "refused", " a board the limits ", buildable ? "allow" : "forbid");
    if (built) {
        oracle_.NewGame(candidate, rnd);
        NewBoard();
    } else {
        game_.settings = kept;  // as the window does: refused settings are never kept
    }
}

void GameHarness::Step(FuzzInput& input)
{
    const auto op = static_cast<Op>(input.Byte() % Code(Op::Count));
    switch (op) {
    case Op::Press: {
        const model::Button button = ButtonOf(input);
        const int cell = Place(input);
        log_.push_back(std::string("press ") + ButtonName(button) + " on " + PlaceName(cell));
        Press(button, cell);
        break;
    }
    case Op::Move: {
        const int cell = Place(input);
        log_.push_back("move to " + PlaceName(cell));
        Move(cell);
        break;
    }
    case Op::Release: {
        const model::Button button = ButtonOf(input);
        const int cell = Place(input);
        log_.push_back(std::string("release ") + ButtonName(button) + " over " + PlaceName(cell));
        Release(button, cell);
        break;
    }
    case Op::DragTick:
        log_.emplace_back("dTimer tick");
        if (form_.dTimer().enabled) {
            Call("dTimer_Timer", [this] { game_.dTimer_Timer(); });
            oracle_.DragWatchTick(pointer_.Held(model::Button::Left), pointer_.Held(model::Button::Right));
        }
        break;
    case Op::ClockTick:
    case Op::ClockBurst: {
        const int count = op == Op::ClockTick ? 1 : static_cast<std::uint16_t>(input.Int16());
        log_.push_back(std::to_string(count) + " CntTimer tick(s)");
        for (int i = 0; i < count && form_.CntTimer().enabled; ++i) {
            Call("CntTimer_Timer", [this] { game_.CntTimer_Timer(); });
            oracle_.ClockTick();
        }
        break;
    }
    case Op::TakeBack:
        log_.emplace_back("take back");
        if (form_.menuUndo().enabled) {
            // The window's command: a lifted peg goes back first.
            oracle_.TakeBack();
            Call("CancelDrag", [this] { game_.CancelDrag(); });
            Call("menuUndo_Click", [this] { game_.menuUndo_Click(); });
            pointer_.EndDrag();
        }
        break;
    case Op::CommandChosen:
        log_.emplace_back("a command that puts a lifted peg back");
        oracle_.CommandChosen();
        Call("CancelDrag", [this] { game_.CancelDrag(); });
        pointer_.EndDrag();
        break;
    case Op::StartButton:
        log_.emplace_back("start");
        Call("Start", [this] { game_.Start(); });
        oracle_.NewGame(game_.settings, std::nullopt);
        form_.rndValues.clear();
        NewBoard();
        break;
    case Op::Settings: Settings(input); break;
    case Op::Count: break;
    }
}

void GameHarness::Check()
{
    std::vector<model::Message> shown;
    // The window shows an end's message with the information icon.
    for (const outcome::Ended& ended : form_.Ends())
        shown.push_back({ended.message, MB_ICONINFORMATION});
    form_.reported.clear();
    const model::SnapshotSources sources{form_.pin(),
                                         form_.Pictures(),
                                         game_,
                                         form_.dTimer().enabled,
                                         form_.CntTimer().enabled,
                                         form_.menuUndo().enabled,
                                         form_.lblTime().caption,
                                         shown};
    oracle_.Check(model::Capture(sources), faults_);
}

bool GameHarness::Play(FuzzInput& input)
{
    if (faults_.Any())
        return false;
    while (input.More()) {
        Step(input);
        Check();
        if (faults_.Any())
            return false;
    }
    return true;
}

std::string GameHarness::Report() const
{
    std::ostringstream out;
    out << "a check failed after these events:\n";
    for (std::size_t i = 0; i < log_.size(); ++i)
        out << "  " << i + 1 << ". " << log_[i] << "\n";
    out << faults_.Text();
    return out.str();
}

} // namespace kobant::fuzz
