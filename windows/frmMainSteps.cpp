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
#include <QMenu>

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
    TellAfterFocus([this] {
        if (!toldWhenActive_.empty())
            Tell(std::string(toldWhenActive_));
    });
}

void frmMain::TellAfterFocus(std::function<void()> tell)
{
    // After the notices of the focus that moves once the command is done
    // (the start button's to the strip, the activation's back to the board),
    // themselves sent a turn of the event loop after the move: readers speak
    // the cursor's cell as it lands there, and would cut this short.
    QMetaObject::invokeMethod(
        this, [this, tell = std::move(tell)] { QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

void frmMain::Report(const Outcome& what)
{
    if (const auto* ended = std::get_if<outcome::Ended>(&what)) {
        // Once a reader has taken the jump that ended the game (a second at most).
        WaitForReadersToTakeLastNotice(*this, 1000);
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
    TellAfterFocus([this, text = std::move(text)] { Tell(text); });
}

void frmMain::TellMenuOpened(const QMenu& menu)
{
    // Orca 43 reads a Qt menu's first command but not the menu's title (no
    // Qt role is a menu to it), so the title follows once that is read.
    QMetaObject::invokeMethod(
        this,
        [this, &menu] {
            if (menu.isVisible())
                TellReaders(*this, menu.title().remove(QLatin1Char('&')));
        },
        Qt::QueuedConnection);
}

void frmMain::TellSeconds() { Tell(StepWords::Seconds(lblTime_.Caption())); }

} // namespace kobant
