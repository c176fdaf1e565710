// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageArrayWidget.h"

#include "ImageArrayAccessible.h"
#include "PictureHolder.h"
#include "Screen.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace kobant {
namespace {

int16 ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int16 ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return static_cast<int16>((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                              | (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

ImageArrayWidget::ImageArrayWidget(ImageArray& cells, CellEvents& events, const CellDescriptions& descriptions,
                                   QWidget* parent)
    : QWidget(parent), cells_(cells), events_(events), descriptions_(descriptions)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    cells_.SetObserver(this);
    AttachAccessible(*this, cells_);
}

ImageArrayWidget::~ImageArrayWidget()
{
    if (Dragging() && dragIcon_)
        QGuiApplication::restoreOverrideCursor();
    cells_.SetObserver(nullptr);
}

void ImageArrayWidget::SetBackground(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

QRect ImageArrayWidget::CellRect(int16 index) const
{
    const Cell& cell = cells_[index];
    // The array's own twips per pixel: asking the screen per cell is slow on
    // large boards.
    const double x = cells_.TwipsPerPixelX(), y = cells_.TwipsPerPixelY();
    return QRect(static_cast<int>(std::lround(cell.Left / x)), static_cast<int>(std::lround(cell.Top / y)),
                 static_cast<int>(std::lround(cell.Width / x)), static_cast<int>(std::lround(cell.Height / y)))
        .translated(-origin_);
}

int16 ImageArrayWidget::CellAt(QPoint point) const
{
    if (!visibleRegion().contains(point))
        return 0;
    // The cell loaded last lies on top.
    for (int i = cells_.UBound(); i >= 1; --i) {
        const auto index = static_cast<int16>(i);
        const Cell* cell = cells_.TryGet(index);
        if (cell && cell->Visible && CellRect(index).contains(point))
            return index;
    }
    return 0;
}

void ImageArrayWidget::CellPosition(int16 index, QPoint point, float& x, float& y) const
{
    const QPoint inCell = point - CellRect(index).topLeft();
    x = static_cast<float>(inCell.x()) * cells_.TwipsPerPixelX();
    y = static_cast<float>(inCell.y()) * cells_.TwipsPerPixelY();
}

void ImageArrayWidget::paintEvent(QPaintEvent* event)
{
    wholeRepaintPending_ = false;
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(QPalette::Window));
    const int last = cells_.UBound();
    for (int i = 1; i <= last; ++i) {
        const auto index = static_cast<int16>(i);
        const Cell* found = cells_.TryGet(index);
        if (!found || !found->Visible)
            continue;
        const Cell& cell = *found;
        const QRect rect = CellRect(index);
        if (!rect.intersects(dirty))
            continue;
        const bool border = cell.BorderStyle == 1;
        if (cell.picture)
            painter.drawPixmap(rect.topLeft() + (border ? QPoint(1, 1) : QPoint()), PictureHolder::PixmapOf(*cell.picture));
        if (border) {
            painter.setPen(Qt::black);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    if (Dragging() && dragPointShown_ && dragIcon_)
        painter.drawPixmap(DragImageRect().topLeft(), PictureHolder::PixmapOf(*dragIcon_));
}

void ImageArrayWidget::CellChanged(int16 index)
{
    if (!wholeRepaintPending_) {
        update(CellRect(index));
        NotifyAccessibleCellChanged(*this, index);
    }
}

void ImageArrayWidget::ArrayChanged()
{
    // Reloading the cells ends a drag in progress: its cell is gone.
    EndDrag();
    if (!wholeRepaintPending_) {
        wholeRepaintPending_ = true;
        update();
        NotifyAccessibleCellsReloaded(*this);
    }
}

QRect ImageArrayWidget::DragImageRect() const
{
    if (!dragIcon_)
        return {};
    const QSize size(dragIcon_->WidthPx, dragIcon_->HeightPx);
    return QRect(dragPoint_ - QPoint(size.width() / 2, size.height() / 2), size);
}

void ImageArrayWidget::DragBegun(int16 index)
{
    if (Dragging())
        return;
    dragSource_ = index;
    dragIcon_ = cells_[index].DragIcon;
    hoverCell_ = 0;
    dragPoint_ = mapFromGlobal(QCursor::pos());
    dragPointShown_ = false;
    // Over the board the lifted peg is painted under a hidden pointer, so
    // that it shows wherever the board is drawn; elsewhere the pointer itself
    // becomes the peg, since the mouse grab follows it out of the window.
    if (dragIcon_) {
        const QPixmap& picture = PictureHolder::PixmapOf(*dragIcon_);
        // On a scaled screen the pointer must match the painted peg's size,
        // pixel for pixel.
        const qreal scale = devicePixelRatioF();
        QPixmap pixmap = picture.scaled((QSizeF(picture.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
        pixmap.setDevicePixelRatio(scale);
        dragCursor_ = QCursor(pixmap, picture.width() / 2, picture.height() / 2);
        QGuiApplication::setOverrideCursor(dragCursor_);
    }
}

void ImageArrayWidget::EndDrag()
{
    if (!Dragging())
        return;
    if (dragPointShown_)
        update(DragImageRect());
    if (dragIcon_)
        QGuiApplication::restoreOverrideCursor();
    dragSource_ = 0;
    dragIcon_ = nullptr;
    hoverCell_ = 0;
    dragPointShown_ = false;
}

void ImageArrayWidget::MoveDragImage(QPoint point)
{
    if (dragPointShown_)
        update(DragImageRect());
    dragPoint_ = point;
    const bool wasShown = dragPointShown_;
    dragPointShown_ = visibleRegion().contains(point);
    if (dragPointShown_)
        update(DragImageRect());
    if (dragIcon_ && dragPointShown_ != wasShown)
        QGuiApplication::changeOverrideCursor(dragPointShown_ ? QCursor(Qt::BlankCursor) : dragCursor_);
}

void ImageArrayWidget::mousePressEvent(QMouseEvent* event)
{
    // With only the pressed button down, a drag still open lost its release
    // to some other window.
    if (Dragging() && event->buttons() == event->button())
        EndDrag();
    if (Dragging())
        return;
    const QPoint point = event->position().toPoint();
    const int16 index = CellAt(point);
    if (index == 0 || !cells_[index].Enabled)
        return;
    float x = 0, y = 0;
    CellPosition(index, point, x, y);
    events_.CellMouseDown(index, ButtonCode(event->button()), ShiftCode(event->modifiers()), x, y);
    if (Dragging())
        MoveDragImage(point);
}

void ImageArrayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!Dragging())
        return;
    if (event->buttons() == Qt::NoButton) {
        // The release went elsewhere (a popup took the mouse, say).
        EndDrag();
        return;
    }
    const QPoint point = event->position().toPoint();
    MoveDragImage(point);
    const int16 index = CellAt(point);
    float x = 0, y = 0;
    if (index != hoverCell_) {
        const int16 left = hoverCell_;
        hoverCell_ = index;
        if (left != 0 && cells_.TryGet(left)) {
            CellPosition(left, point, x, y);
            events_.CellDragOver(left, x, y, 1);
        }
        if (index != 0 && Dragging()) {
            CellPosition(index, point, x, y);
            events_.CellDragOver(index, x, y, 0);
        }
    } else if (index != 0) {
        CellPosition(index, point, x, y);
        events_.CellDragOver(index, x, y, 2);
    }
}

void ImageArrayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Dragging() || event->buttons() != Qt::NoButton)
        return;
    const QPoint point = event->position().toPoint();
    EndDrag();
    // A release anywhere but on a cell raises no event.
    if (const int16 index = CellAt(point)) {
        float x = 0, y = 0;
        CellPosition(index, point, x, y);
        events_.CellDragDrop(index, x, y);
    }
}

} // namespace kobant
