// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyRun.h"

#include "BoardGeometry.h"
#include "QuietGameTimers.h"
#include "toolkit/qt/controls/MessageBox.h"
#include "windows/frmMain.h"
#include "windows/frmOption.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>

#include <cctype>
#include <cmath>
#include <exception>

namespace kobant::monkey {
namespace {

Qt::MouseButton QtButton(model::Button button)
{
    switch (button) {
    case model::Button::Left: return Qt::LeftButton;
    case model::Button::Right: return Qt::RightButton;
    case model::Button::Middle: return Qt::MiddleButton;
    }
    return Qt::NoButton;
}

Qt::KeyboardModifiers Keys(const MonkeyEvent& e)
{
    Qt::KeyboardModifiers keys;
    keys.setFlag(Qt::ShiftModifier, e.shift);
    keys.setFlag(Qt::ControlModifier, e.control);
    keys.setFlag(Qt::AltModifier, e.alt);
    return keys;
}

void Fill(FormTextBox* box, const BoxInput& input)
{
    const QString text = QString::fromStdString(input.text);
    if (input.typed) {
        box->clear();
        for (QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    } else {
        box->setText(text);
    }
}

} // namespace

MonkeyRun::MonkeyRun()
    : window_(std::make_unique<frmMain>()),
      quiet_(std::make_unique<QuietGameTimers>(window_->CntTimer(), window_->dTimer(), sizeof(FormTimer))),
      oracle_(model::BoardMeasures{})
{
    SetMessageBoxHook([this](const std::string& text, int16 style) { messages_.push_back({text, style}); });
    QObject::connect(window_->btnStart(), &QPushButton::clicked, [this] { ++startClicks_; });
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        faults_.Add("the main window was never shown");
    else if (!QTest::qWaitForWindowActive(window_.get()))
        faults_.Add("the main window never became the active one: the keys would reach no control");
    const Picture& peg = *window_->Pictures().pinIcon;
    measures_ = {window_->pin().TwipsPerPixelX(), window_->pin().TwipsPerPixelY(), peg.WidthPx, peg.HeightPx,
                 static_cast<float>(window_->frm()->height()) * window_->pin().TwipsPerPixelY()};
    oracle_ = model::GameOracle(measures_);
    oracle_.NewGame(Settings{}, std::nullopt);  // the window's load handler
    Check();
}

MonkeyRun::~MonkeyRun()
{
    // The pointer's buttons are the process's: let go of them for the next run.
    for (model::Button button : {model::Button::Left, model::Button::Right, model::Button::Middle})
        if (pointer_.Held(button))
            QTest::mouseRelease(window_->windowHandle(), QtButton(button), {}, QPoint(-30, -30));
    SetMessageBoxHook({});
}

template <typename Handler>
void MonkeyRun::Call(const char* name, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& fault) {
        faults_.Add(name, " threw: ", fault.what());
    }
}

void MonkeyRun::MoveFirst(const PointerTarget& target)
{
    // Qt splits a press or release at a new position into a move with the
    // buttons as they were, then the change of buttons.
    if (lastPoint_ && *lastPoint_ == target.point)
        return;
    for (const model::CellEvent& event : pointer_.Move(target.onBoard, target.cell))
        oracle_.DragOver(event.cell, event.state);
}

void MonkeyRun::Press(const MonkeyEvent& e)
{
    if (pointer_.Held(e.button))
        return;  // no player presses a button that is down
    const PointerTarget target = Resolve(*window_, e.place);
    MoveFirst(target);
    lastPoint_ = target.point;
    const auto cell = pointer_.Press(e.button, target.area, target.cell, oracle_.CellsEnabled());
    focus_.Pressed(pointer_.Receiver(), target.area);
    if (pointer_.Receiver() == model::Area::Board)
        keys_.BoardPressed();
    QTest::mousePress(window_->windowHandle(), QtButton(e.button), Keys(e), target.point);
    if (!cell)
        return;
    if (oracle_.MouseDown(*cell))
        pointer_.DragBegun();
}

void MonkeyRun::Move(const MonkeyEvent& e)
{
    const PointerTarget target = Resolve(*window_, e.place);
    lastPoint_ = target.point;
    const std::vector<model::CellEvent> events = pointer_.Move(target.onBoard, target.cell);
    QTest::mouseMove(window_->windowHandle(), target.point);
    for (const model::CellEvent& event : events)
        oracle_.DragOver(event.cell, event.state);
}

void MonkeyRun::Release(const MonkeyEvent& e)
{
    if (!pointer_.Held(e.button))
        return;  // no player lets go of a button that is up
    const PointerTarget target = Resolve(*window_, e.place);
    MoveFirst(target);
    lastPoint_ = target.point;
    const std::vector<model::CellEvent> events = pointer_.Release(e.button, target.cell);
    startClicks_ = 0;
    QTest::mouseRelease(window_->windowHandle(), QtButton(e.button), Keys(e), target.point);
    for (const model::CellEvent& event : events)
        oracle_.DragDrop(event.cell);
    if (startClicks_ > 0)
        StartButtonClicked();
}

void MonkeyRun::StartedByTheWindow()
{
    const int oldWidth = oracle_.Board().Width();
    oracle_.NewGame(oracle_.CurrentSettings(), std::nullopt);
    pointer_.EndDrag();
    keys_.NewBoard(oldWidth, oracle_.Board().Width(), oracle_.Board().Cells());
    ++counts_.newGames;
}

std::optional<Settings> MonkeyRun::Accepted(const OptionsInput& o) const
{
    if (!(o.width.value > 0) || !(o.height.value > 0))
        return std::nullopt;
    const auto fits = [](double value) { return std::fabs(std::nearbyint(value)) <= 32767; };
    if (!fits(o.width.value) || !fits(o.height.value) || !fits(o.gap.value))
        return std::nullopt;
    Settings s;
    s.MaxPinWidth = static_cast<int16>(std::nearbyint(o.width.value));
    s.MaxPinHeight = static_cast<int16>(std::nearbyint(o.height.value));
    s.PinMg = static_cast<int16>(std::nearbyint(o.gap.value));
    s.PinBorder = o.border ? 1 : 0;
    s.StartRndFlag = o.random ? 1 : 0;
    if (!model::Buildable(s, measures_))
        return std::nullopt;
    return s;
}

void MonkeyRun::Options(const OptionsInput& o)
{
    // The player's path: the command opens the dialog modally, and the
    // player fills it in while it waits.
    const std::optional<Settings> accepted = o.ok ? Accepted(o) : std::nullopt;
    bool opened = false, closedByOk = false;
    QMetaObject::invokeMethod(
        window_.get(),
        [&] {
            auto* dialog = qobject_cast<frmOption*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            Fill(dialog->txtX(), o.width);
            Fill(dialog->txtY(), o.height);
            Fill(dialog->txtPinMg(), o.gap);
            dialog->chkBorder()->setChecked(o.border);
            dialog->chkRnd()->setChecked(o.random);
            if (o.ok) {
                dialog->btnOK_Click();
                closedByOk = !dialog->isVisible();
            }
            if (!closedByOk)
                dialog->btnCancel_Click();  // refused: the player gives up
        },
        Qt::QueuedConnection);
    oracle_.CommandChosen();
    window_->menuOption()->trigger();
    // The window manager hands the activation back once the dialog is gone,
    // and with it the focus to the control that had it.
    window_->activateWindow();
    QCoreApplication::processEvents();
    pointer_.EndDrag();
    pointer_.ModalWindowShown();
    keys_.EndHold();
    if (!opened) {
        QCoreApplication::processEvents();  // the driver must not outlive this call
        faults_.Add("the settings command opened no dialog");
        return;
    }
    if (accepted) {
        const int oldWidth = oracle_.Board().Width();
        oracle_.NewGame(*accepted, std::nullopt);
        pointer_.EndDrag();
        keys_.NewBoard(oldWidth, oracle_.Board().Width(), oracle_.Board().Cells());
        ++counts_.newGames;
        counts_.largestBoard = std::max(counts_.largestBoard, accepted->MaxPinWidth * accepted->MaxPinHeight);
    } else if (o.ok) {
        oracle_.DialogRefused();
        ++counts_.refusedSettings;
    }
    if (o.ok && closedByOk != accepted.has_value())
        faults_.Add("the settings dialog ", closedByOk ? "closed" : "stayed open", " on OK");
}

bool MonkeyRun::Step(const MonkeyEvent& e)
{
    faults_.Clear();
    watch_.Begin();
    // A popup menu would wait for a person: close any that opens.
    QMetaObject::invokeMethod(
        window_.get(),
        [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                faults_.Add("a popup opened and waited: ", popup->metaObject()->className());
                popup->close();
            }
        },
        Qt::QueuedConnection);
    ++counts_.events;
    switch (e.kind) {
    case Kind::Key: Key(e); break;
    case Kind::Press: Press(e); break;
    case Kind::Move: Move(e); break;
    case Kind::Release: Release(e); break;
    case Kind::DragTick:
        if (window_->dTimer().Enabled()) {
            Call("dTimer_Timer", [this] { window_->dTimer().Tick(); });
            // While the keys hold a peg the left button counts as held.
            oracle_.DragWatchTick(pointer_.Held(model::Button::Left) || keys_.Holding(),
                                  pointer_.Held(model::Button::Right));
            pointer_.ButtonsAsked();
            // A peg the watch put back is carried no more.
            if (!window_->dTimer().Enabled())
                pointer_.EndDrag();
            if (keys_.Holding() && !window_->dTimer().Enabled())
                faults_.Add("the drag watch put back the peg that the keys hold");
        }
        break;
    case Kind::ClockTick:
    case Kind::ClockBurst:
        for (int i = 0; i < e.count && window_->CntTimer().Enabled(); ++i) {
            Call("CntTimer_Timer", [this] { window_->game().CntTimer_Timer(); });
            oracle_.ClockTick();
        }
        break;
    case Kind::StartButton:
        startClicks_ = 0;
        window_->btnStart()->click();
        if (startClicks_ > 0)
            StartButtonClicked();
        break;
    case Kind::StartCommand:
        window_->menuStart()->trigger();
        StartedByTheWindow();
        break;
    case Kind::TakeBack: {
        const bool enabled = Shown().menuUndo().action()->isEnabled();
        if (enabled) {
            oracle_.TakeBack();
            pointer_.EndDrag();
            keys_.EndHold();
        }
        Shown().menuUndo().action()->trigger();  // does nothing while disabled, as for the player
        break;
    }
    case Kind::Options: Options(e.options); break;
    }
    QCoreApplication::processEvents();  // layouts follow a new board's size
    Check();
    return !faults_.Any();
}

void MonkeyRun::CheckToolkit()
{
    if (window_->board()->Dragging() != (pointer_.Dragging() || keys_.Holding()))
        faults_.Add("the board is ", window_->board()->Dragging() ? "" : "not ",
                    "dragging; the pointer and the keys say otherwise");
    if ((QGuiApplication::overrideCursor() != nullptr) != pointer_.Dragging())
        faults_.Add("the lifted peg's pointer is ", QGuiApplication::overrideCursor() ? "shown" : "not shown",
                    pointer_.Dragging() ? " during a drag" : " with no drag");
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held.testFlag(Qt::LeftButton) != pointer_.Held(model::Button::Left)
        || held.testFlag(Qt::RightButton) != pointer_.Held(model::Button::Right)
        || held.testFlag(Qt::MiddleButton) != pointer_.Held(model::Button::Middle))
        faults_.Add("Qt's mouse buttons differ from the ones the player holds");
}

void MonkeyRun::Check()
{
    const std::string output = watch_.End();
    if (output.find("kobant: ") != std::string::npos)
        faults_.Add("a handler failed and the window reported: ", output);
    else if (strayOutput_.size() < 4000)
        strayOutput_ += output;
    CheckToolkit();
    CheckKeys();
    oracle_.Check(Capture(), faults_);
    messages_.clear();
}

model::Snapshot MonkeyRun::Capture() const
{
    const model::SnapshotSources sources{window_->pin(),
                                         window_->Pictures(),
                                         window_->game(),
                                         window_->dTimer().Enabled(),
                                         window_->CntTimer().Enabled(),
                                         Shown().menuUndo().action()->isEnabled(),
                                         Shown().lblTime().label()->text().toStdString(),
                                         messages_};
    return model::Capture(sources);
}

PlayerView MonkeyRun::View() const
{
    PlayerView view;
    const ImageArray& cells = window_->pin();
    view.cells = cells.UBound();
    for (int i = 1; i <= view.cells; ++i) {
        const CellTag tag = cells[static_cast<int16>(i)].Tag;
        if (tag == CellTag::Set) {
            view.pegs.push_back(i);
            if (i <= oracle_.Board().Cells() && !oracle_.Board().Landings(i).empty())
                view.movable.push_back(i);
        }
        else if (tag == CellTag::Ok)
            view.landings.push_back(i);
    }
    for (int b = 0; b < 3; ++b)
        view.held[b] = pointer_.Held(static_cast<model::Button>(b));
    view.dragTimerOn = window_->dTimer().Enabled();
    view.clockOn = window_->CntTimer().Enabled();
    view.width = oracle_.CurrentSettings().MaxPinWidth;
    view.cursor = keys_.Cursor();
    view.keysHold = keys_.Holding();
    view.mouseCarries = pointer_.Dragging();
    view.focusOnStartButton = !focus_.KeysToBoard();
    return view;
}

std::string MonkeyRun::Category() const
{
    if (faults_.Lines().empty())
        return {};
    std::string category;
    for (char c : faults_.Lines().front())
        if (!std::isdigit(static_cast<unsigned char>(c)))
            category += c;
    return category;
}

} // namespace kobant::monkey
