// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers of each step of a game, beyond
// what the board's cells say of themselves. Nothing of it is drawn.

#include "frmMain.h"

#include "game/StepWords.h"
#include "toolkit/CellRows.h"
#include "toolkit/qt/board/ImageArrayAccessible.h"
#include "toolkit/qt/readers/ReaderNotice.h"

#include <QEvent>
#include <QMenu>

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

std::string frmMain::CellName(int16 index) const { return AccessibleCellName(pin_, index).toStdString(); }

void frmMain::TellDrop()
{
    if (dropAt_ == 0)
        return;
    const int16 from = dropFrom_, at = dropAt_;
    dropFrom_ = dropAt_ = 0;
    const GameFields& fields = game_.fields();
    if (fields.UndoTo == at && fields.UndoFrom == from && at != from)
        Tell(StepWords::Jumped(CellName(at), CellName(fields.UndoMid)));
    else if (at == from)
        Tell(StepWords::PutBack(CellName(from)));
    else
        Tell(StepWords::Refused(CellName(at), CellName(from)));
}

void frmMain::TellNewGame()
{
    const int cells = pin_.UBound();
    const int perRow = CellsPerRow(pin_);
    std::string hole;
    for (int i = 1; i <= cells && hole.empty(); ++i)
        if (pin_.Unchecked(static_cast<int16>(i)).Tag == CellTag::Non)
            hole = CellName(static_cast<int16>(i));
    const std::string text = StepWords::NewGame((cells + perRow - 1) / perRow, perRow, hole);
    if (!isActiveWindow()) {
        toldWhenActive_ = text;
        return;
    }
    TellAfterFocus([this, text] { Tell(text); });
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

void frmMain::TellSeconds() { Tell(StepWords::Seconds(lblTimeCaption_.Caption())); }

} // namespace kobant
