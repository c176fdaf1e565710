// SPDX-License-Identifier: GPL-3.0-or-later
// The random player's keys: typed through the window system's path, to
// whichever control has the focus, and predicted by the rules of the board's
// keys and of Qt's controls.

#include "MonkeyRun.h"

#include "KeyboardInput.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>

namespace kobant::monkey {
namespace {

Qt::Key QtKey(KeyName key)
{
    switch (key) {
    case KeyName::Up: return Qt::Key_Up;
    case KeyName::Down: return Qt::Key_Down;
    case KeyName::Left: return Qt::Key_Left;
    case KeyName::Right: return Qt::Key_Right;
    case KeyName::Space: return Qt::Key_Space;
    case KeyName::Return: return Qt::Key_Return;
    case KeyName::Enter: return Qt::Key_Enter;
    case KeyName::Escape: return Qt::Key_Escape;
    case KeyName::Tab: return Qt::Key_Tab;
    case KeyName::Backtab: return Qt::Key_Backtab;
    }
    return Qt::Key_unknown;
}

QString KeyText(KeyName key)
{
    switch (key) {
    case KeyName::Space: return QStringLiteral(" ");
    case KeyName::Return:
    case KeyName::Enter: return QStringLiteral("\r");
    case KeyName::Escape: return QStringLiteral("\x1b");
    case KeyName::Tab: return QStringLiteral("\t");
    default: return {};
    }
}

bool IsArrow(KeyName key)
{
    return key == KeyName::Up || key == KeyName::Down || key == KeyName::Left || key == KeyName::Right;
}

model::Arrow ArrowOf(KeyName key)
{
    switch (key) {
    case KeyName::Up: return model::Arrow::Up;
    case KeyName::Down: return model::Arrow::Down;
    case KeyName::Left: return model::Arrow::Left;
    default: return model::Arrow::Right;
    }
}

void Modifiers(QWindow* window, bool press, const MonkeyEvent& e)
{
    // Down first, up last, each with the ones down before it.
    Qt::KeyboardModifiers down;
    if (press) {
        if (e.shift)
            SendKey(window, QEvent::KeyPress, Qt::Key_Shift, down), down |= Qt::ShiftModifier;
        if (e.control)
            SendKey(window, QEvent::KeyPress, Qt::Key_Control, down), down |= Qt::ControlModifier;
        if (e.alt)
            SendKey(window, QEvent::KeyPress, Qt::Key_Alt, down);
        return;
    }
    down.setFlag(Qt::ShiftModifier, e.shift);
    down.setFlag(Qt::ControlModifier, e.control);
    if (e.alt)
        SendKey(window, QEvent::KeyRelease, Qt::Key_Alt, down | Qt::AltModifier);
    if (e.control)
        SendKey(window, QEvent::KeyRelease, Qt::Key_Control, down);
    if (e.shift)
        SendKey(window, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
}

} // namespace

void MonkeyRun::Raise(const std::vector<model::CellEvent>& events)
{
    for (const model::CellEvent& event : events) {
        if (event.kind == model::CellEvent::Kind::DragOver)
            oracle_.DragOver(event.cell, event.state);
        else
            oracle_.DragDrop(event.cell);
    }
}

void MonkeyRun::KeyDown(const MonkeyEvent& e, bool autoRepeat, StartButtonKeys& button)
{
    if ((e.key == KeyName::Tab || e.key == KeyName::Backtab) && !e.control && !e.alt) {
        focus_.Tab(e.key == KeyName::Tab && !e.shift);
        return;
    }
    if (!focus_.KeysToBoard()) {
        // A push button outside a dialog: an arrow moves the focus on, Space
        // (with any modifier) presses it. Whether Enter clicks it too is the
        // window's choice; no key acts on the board from here.
        if (IsArrow(e.key))
            focus_.ArrowOnStartButton();
        else if (e.key == KeyName::Space && !autoRepeat)
            button.pressed = true;
        else if ((e.key == KeyName::Return || e.key == KeyName::Enter) && !autoRepeat)
            button.mayClick = true;
        return;
    }
    if (e.shift || e.control || e.alt)
        return; // the menu's and the window's
    const bool mouseCarries = pointer_.Dragging();
    const Settings& s = oracle_.CurrentSettings();
    if (IsArrow(e.key)) {
        Raise(keys_.Step(ArrowOf(e.key), s.MaxPinWidth, s.MaxPinWidth * s.MaxPinHeight, mouseCarries));
    } else if (e.key == KeyName::Escape) {
        keys_.Escape();
    } else if (e.key == KeyName::Space || e.key == KeyName::Return || e.key == KeyName::Enter) {
        const model::KeyboardModel::Activation a = keys_.Activate(autoRepeat, mouseCarries);
        using ActivationKind = model::KeyboardModel::Activation::Kind;
        if (a.kind == ActivationKind::MouseDown && oracle_.CellsEnabled() && oracle_.MouseDown(a.cell)) {
            Raise(keys_.HoldBegun());
            ++counts_.keyLifts;
        } else if (a.kind == ActivationKind::Drop) {
            const int pegs = oracle_.Board().Pegs();
            oracle_.DragDrop(a.cell);
            counts_.keyJumps += pegs - oracle_.Board().Pegs();
            counts_.keyEnds += oracle_.CellsEnabled() ? 0 : 1;
        }
    }
}

void MonkeyRun::Key(const MonkeyEvent& e)
{
    QWindow* window = window_->windowHandle();
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, e.shift);
    modifiers.setFlag(Qt::ControlModifier, e.control);
    modifiers.setFlag(Qt::AltModifier, e.alt);
    modifiers.setFlag(Qt::KeypadModifier, e.keypad || e.key == KeyName::Enter);
    const int key = QtKey(e.key);
    const QString text = KeyText(e.key);
    StartButtonKeys button;
    startClicks_ = 0;
    Modifiers(window, true, e);
    for (int i = 0; i < std::max(1, e.count); ++i) {
        const bool autoRepeat = i > 0;
        if (autoRepeat)
            SendKey(window, QEvent::KeyRelease, key, modifiers, text, true);
        KeyDown(e, autoRepeat, button);
        ++counts_.keys;
        SendKey(window, QEvent::KeyPress, key, modifiers, text, autoRepeat);
    }
    SendKey(window, QEvent::KeyRelease, key, modifiers, text);
    Modifiers(window, false, e);
    const bool clicked = startClicks_ > 0;
    if (button.pressed && !clicked)
        faults_.Add("Space on the start button did not click it");
    else if (clicked && !button.pressed && !button.mayClick)
        faults_.Add("the start button was clicked by ", Describe(e));
    if (clicked)
        StartButtonClicked();
}

void MonkeyRun::StartButtonClicked()
{
    StartedByTheWindow();
    focus_.StartButtonClicked();
}

void MonkeyRun::CheckKeys()
{
    const ImageArrayWidget& board = *window_->board();
    if (board.Cursor().Index() != keys_.Cursor())
        faults_.Add("the cell cursor is on cell ", board.Cursor().Index(), "; the keys put it on cell ",
                    keys_.Cursor());
    if (keys_.ShownKnown() && board.Cursor().Shown() != keys_.Shown())
        faults_.Add("the cell cursor is ", board.Cursor().Shown() ? "shown" : "hidden", "; it should be ",
                    keys_.Shown() ? "shown" : "hidden");
    keys_.Seen(board.Cursor().Shown());
    if (board.DraggingByKeys() != keys_.Holding())
        faults_.Add(board.DraggingByKeys() ? "the keys hold a peg; they should not"
                                           : "the keys hold no peg; they should");
    const QWidget* focused = QApplication::focusWidget();
    std::optional<model::Focus> seen;
    if (focused == window_->board())
        seen = model::Focus::Board;
    else if (focused == window_->frm())
        seen = model::Focus::Strip;
    else if (focused == window_->btnStart())
        seen = model::Focus::StartButton;
    if (!seen) {
        faults_.Add("the keyboard focus is on ", focused ? focused->metaObject()->className() : "nothing",
                    "; it should be on ", model::FocusName(focus_.Now()));
        return;
    }
    if (*seen != focus_.Now()) {
        faults_.Add("the keyboard focus is on ", model::FocusName(*seen), "; it should be on ",
                    model::FocusName(focus_.Now()));
        focus_.TakeUp(*seen);
    }
}

} // namespace kobant::monkey
