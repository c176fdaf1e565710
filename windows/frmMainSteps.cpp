// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers of each step of a game, beyond
// what the board's cells say of themselves. Nothing of it is drawn.

#include "frmMain.h"

#include "game/StepWords.h"
#include "toolkit/CellRows.h"
#include "toolkit/qt/board/ImageArrayAccessible.h"
#include "toolkit/qt/readers/ReaderNotice.h"

#include <QEvent>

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
    // After the new board's own notices, which readers speak as the cursor
    // lands on it, so that this is not cut short by them.
    QMetaObject::invokeMethod(this, [this, text] { Tell(text); }, Qt::QueuedConnection);
}

void frmMain::TellSeconds() { Tell(StepWords::Seconds(lblTimeCaption_.Caption())); }

} // namespace kobant
