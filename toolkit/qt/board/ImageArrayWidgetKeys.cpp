// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keyboard: a cell cursor, and the same cell events the mouse
// raises, so that nothing the keys do is decided twice.

#include "ImageArrayWidget.h"
#include "toolkit/SystemMetrics.h"

#include <QKeyEvent>
#include <QPainter>

namespace kobant {
namespace {

// Around the cell, in the gap: the cell's own picture and frame stay in sight.
QRect FrameAround(const QRect& cell) { return cell.adjusted(-3, -3, 3, 3); }

} // namespace

void ImageArrayWidget::TakeKeysFrom(QWidget& other)
{
    if (keysFrom_)
        keysFrom_->removeEventFilter(this);
    keysFrom_ = &other;
    other.installEventFilter(this);
}

bool ImageArrayWidget::HoldsKeys() const { return hasFocus() || (keysFrom_ && keysFrom_->hasFocus()); }

bool ImageArrayWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only keys typed there: a control in it passes up the keys it does not use.
    if (watched == keysFrom_ && keysFrom_->hasFocus() && event->type() == QEvent::KeyPress
        && HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ImageArrayWidget::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(*event))
        QWidget::keyPressEvent(event);
}

bool ImageArrayWidget::HandleKey(const QKeyEvent& event)
{
    // Keys with Ctrl, Alt or Shift belong to the menu and the window.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    cursor_.Reloaded(cells_);
    switch (event.key()) {
    case Qt::Key_Up: StepCursor(Step::Up); return true;
    case Qt::Key_Down: StepCursor(Step::Down); return true;
    case Qt::Key_Left: StepCursor(Step::Left); return true;
    case Qt::Key_Right: StepCursor(Step::Right); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Dragging() && !byKeys_)
            return true;  // the mouse is carrying a peg
        ShowCursor(true);
        // A key held down presses once.
        if (!event.isAutoRepeat()) {
            if (DraggingByKeys())
                DropByKeys();
            else if (!Dragging())
                PressByKeys();
        }
        return true;
    case Qt::Key_Escape:
        if (!DraggingByKeys())
            return false;
        ShowCursor(true);
        // Let go off the cells: no event; the drag watch sees the button up.
        EndDrag();
        return true;
    default: return false;
    }
}

void ImageArrayWidget::StepCursor(Step step)
{
    if (Dragging() && !byKeys_)
        return;  // the mouse is carrying a peg
    ShowCursor(true);
    const int16 from = cursor_.Index();
    const QRect before = CursorFrame();
    if (!cursor_.Move(step, cells_)) {
        AnnounceCursor();
        return;
    }
    update(before);
    update(CursorFrame());
    emit CursorMoved(CellRect(cursor_.Index()));
    if (DraggingByKeys()) {
        // As the pointer crossing from one cell into the next.
        float x = 0, y = 0;
        hoverCell_ = cursor_.Index();
        if (cells_.TryGet(from)) {
            CellCentre(from, x, y);
            events_.CellDragOver(from, x, y, 1);
        }
        if (DraggingByKeys() && cells_.TryGet(hoverCell_)) {
            CellCentre(hoverCell_, x, y);
            events_.CellDragOver(hoverCell_, x, y, 0);
        }
    }
    AnnounceCursor();
}

void ImageArrayWidget::PressByKeys()
{
    const int16 index = cursor_.Index();
    const Cell* cell = cells_.TryGet(index);
    if (!cell || !cell->Visible || !cell->Enabled)
        return;
    float x = 0, y = 0;
    CellCentre(index, x, y);
    pressingByKeys_ = true;
    events_.CellMouseDown(index, VK_LBUTTON, 0, x, y);
    pressingByKeys_ = false;
    if (DraggingByKeys()) {
        hoverCell_ = index;
        events_.CellDragOver(index, x, y, 0);
    }
}

void ImageArrayWidget::DropByKeys()
{
    const int16 index = cursor_.Index();
    EndDrag();
    if (const Cell* cell = cells_.TryGet(index); cell && cell->Visible) {
        float x = 0, y = 0;
        CellCentre(index, x, y);
        events_.CellDragDrop(index, x, y);
    }
}

void ImageArrayWidget::ShowCursor(bool shown)
{
    if (cursor_.Shown() == shown)
        return;
    if (shown)
        cursor_.Show();
    update(CursorFrame());
    if (!shown)
        cursor_.Hide();
}

QRect ImageArrayWidget::CursorFrame() const
{
    const Cell* cell = cells_.TryGet(cursor_.Index());
    if (!cursor_.Shown() || !HoldsKeys() || !cell || !cell->Visible)
        return {};
    return FrameAround(CellRect(cursor_.Index()));
}

void ImageArrayWidget::PaintCursor(QPainter& painter, const QRect& dirty) const
{
    const QRect frame = CursorFrame();
    if (!frame.intersects(dirty))
        return;
    // Thicker while the keys carry a peg.
    const int width = DraggingByKeys() ? 3 : 2;
    const QColor colour = palette().color(QPalette::Highlight);
    painter.fillRect(QRect(frame.topLeft(), QSize(frame.width(), width)), colour);
    painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
    painter.fillRect(QRect(frame.topLeft(), QSize(width, frame.height())), colour);
    painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
}

void ImageArrayWidget::FocusMoved(QWidget* from, QWidget* to)
{
    const auto mine = [this](const QWidget* widget) { return widget && (widget == this || widget == keysFrom_); };
    if (!mine(from) && !mine(to))
        return;
    // Shown or not now, the frame may have been drawn before.
    update(FrameAround(PlaceOf(cursor_.Index())));
    // After the focus notice of the widget itself, so readers land on the cell.
    if (mine(to))
        QMetaObject::invokeMethod(this, [this] { AnnounceCursor(); }, Qt::QueuedConnection);
}

void ImageArrayWidget::AnnounceCursor()
{
    cursor_.Reloaded(cells_);
    if (HoldsKeys() && !noticesHeld_ && cells_.TryGet(cursor_.Index()))
        NotifyAccessibleCellFocused(cursor_.Index());
}

} // namespace kobant
