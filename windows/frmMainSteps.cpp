// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window makes of each outcome the game reports: a sentence
// for screen readers, which nothing draws, or the end's message box; and the
// words readers hear for the board and its cells.

#include "frmMain.h"

#include "game/BoardWords.h"
#include "game/CellWords.h"
#include "game/StepWords.h"
#include "toolkit/CellRows.h"
#include "toolkit/qt/controls/MessageBox.h"
#include "toolkit/qt/readers/ReaderNotice.h"

#include <QEvent>

#include <variant>

namespace kobant {

void frmMain::Tell(const std::string& text)
{
    toldWhenActive_.clear();
    TellReaders(*this, QString::fromStdString(text));
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || toldWhenActive_.empty())
        return;
    // After the notices of the focus the activation brings.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!toldWhenActive_.empty())
                Tell(std::string(toldWhenActive_));
        },
        Qt::QueuedConnection);
}

void frmMain::Report(const Outcome& what)
{
    if (const auto* ended = std::get_if<outcome::Ended>(&what)) {
        kobant::MsgBox(this, ended->message, MB_ICONINFORMATION);
        return;
    }
    // A peg put back is carried no more, though a button the drag watch does
    // not ask for may still be held.
    if (std::holds_alternative<outcome::PutBack>(what))
        board_->CancelDrag();
    std::string text = StepWords::Of(what, [this](int16 index) { return CellName(index); });
    if (std::holds_alternative<outcome::NewBoard>(what))
        TellNewGame(std::move(text));
    else
        Tell(text);
}

std::string frmMain::CellDescription(int16 index) const
{
    return std::string(CellWords(pin_[index].Tag, game_.LiftedPeg() == index));
}

std::string frmMain::CellName(int16 index) const
{
    const int perRow = CellsPerRow(pin_);
    return BoardWords::CellPlace((index - 1) / perRow + 1, (index - 1) % perRow + 1);
}

std::string frmMain::BoardDescription() const
{
    const int perRow = CellsPerRow(pin_);
    return BoardWords::Size((pin_.UBound() + perRow - 1) / perRow, perRow);
}

void frmMain::TellNewGame(std::string text)
{
    // The board the window opens on is read with the window.
    if (!isVisible())
        return;
    if (!isActiveWindow()) {
        toldWhenActive_ = std::move(text);
        return;
    }
    // After the new board's own notices, which readers speak as the cursor
    // lands on it, so that this is not cut short by them.
    QMetaObject::invokeMethod(this, [this, text = std::move(text)] { Tell(text); }, Qt::QueuedConnection);
}

void frmMain::TellSeconds() { Tell(StepWords::Seconds(lblTime_.Caption())); }

} // namespace kobant
