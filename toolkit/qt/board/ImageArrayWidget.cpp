// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageArrayWidget.h"

#include "PictureHolder.h"
#include "toolkit/SystemMetrics.h"

#include <QAccessible>
#include <QApplication>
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

// Cell `index` is the board's accessible child index - 1.
void NotifyAboutCell(QWidget& widget, QAccessible::Event type, int16 index)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&widget, type);
    event.setChild(index - 1);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ImageArrayWidget::ImageArrayWidget(ImageArray& cells, CellEvents& events, const CellDescriptions& descriptions,
                                   QWidget* parent)
    : QWidget(parent), cells_(cells), events_(events), descriptions_(descriptions),
      grid_({[this] { return cells_.UBound(); }, [this](int16 index) { return PlaceOf(index); },
             [this](int16 index) { return cells_.Unchecked(index).Visible; }})
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Tab reaches the board; a press on it moves no focus, as on a picture.
    setFocusPolicy(Qt::TabFocus);
    cells_.SetObserver(this);
    connect(qApp, &QApplication::focusChanged, this, &ImageArrayWidget::FocusMoved);
}

ImageArrayWidget::~ImageArrayWidget()
{
    EndDrag();
    cells_.SetObserver(nullptr);
}

void ImageArrayWidget::SetOrigin(QPoint originPx)
{
    origin_ = originPx;
    grid_.Invalidate();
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

QRect ImageArrayWidget::PlaceOf(int16 index) const { return cells_.TryGet(index) ? CellRect(index) : QRect(); }

int16 ImageArrayWidget::CellAt(QPoint point) const
{
    return visibleRegion().contains(point) ? grid_.CellAt(point) : static_cast<int16>(0);
}

void ImageArrayWidget::CellPosition(int16 index, QPoint point, float& x, float& y) const
{
    const QPoint inCell = point - CellRect(index).topLeft();
    x = static_cast<float>(inCell.x()) * cells_.TwipsPerPixelX();
    y = static_cast<float>(inCell.y()) * cells_.TwipsPerPixelY();
}

void ImageArrayWidget::CellCentre(int16 index, float& x, float& y) const
{
    const Cell& cell = cells_[index];
    x = cell.Width / 2;
    y = cell.Height / 2;
}

void ImageArrayWidget::paintEvent(QPaintEvent* event)
{
    wholeRepaintPending_ = false;
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(QPalette::Window));
    for (const int16 index : grid_.CellsIn(dirty)) {
        const Cell& cell = cells_.Unchecked(index);
        const QRect rect = CellRect(index);
        const bool border = cell.BorderStyle == 1;
        if (cell.picture)
            painter.drawPixmap(rect.topLeft() + (border ? QPoint(1, 1) : QPoint()), PictureHolder::PixmapOf(*cell.picture));
        if (border) {
            painter.setPen(Qt::black);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    PaintCursor(painter, dirty);
}

void ImageArrayWidget::CellMoved(int16 /*index*/) { grid_.Invalidate(); }

void ImageArrayWidget::CellChanged(int16 index)
{
    if (!wholeRepaintPending_)
        update(CellRect(index));
    if (!noticesHeld_)
        NotifyAccessibleCellChanged(index);
}

void ImageArrayWidget::TagChanged(int16 index)
{
    if (!noticesHeld_)
        NotifyAccessibleCellChanged(index);
}

void ImageArrayWidget::ArrayChanged()
{
    // Reloading the cells ends a drag in progress: its cell is gone.
    EndDrag();
    grid_.Invalidate();
    if (!wholeRepaintPending_) {
        wholeRepaintPending_ = true;
        update();
    }
    if (!noticesHeld_) {
        noticesHeld_ = true;
        // Once the reload is over: one notice for it, and the cursor's cell anew.
        QMetaObject::invokeMethod(
            this,
            [this] {
                noticesHeld_ = false;
                cursor_.Reloaded(cells_);
                NotifyAccessibleCellsReloaded();
                AnnounceCursor();
            },
            Qt::QueuedConnection);
    }
}

void ImageArrayWidget::NotifyAccessibleCellChanged(int16 index)
{
    emit CellContentsChanged(index);
    NotifyAboutCell(*this, QAccessible::DescriptionChanged, index);
}

void ImageArrayWidget::NotifyAccessibleCellFocused(int16 index)
{
    emit FocusAboutToBeTold();
    NotifyAboutCell(*this, QAccessible::Focus, index);
}

void ImageArrayWidget::NotifyAccessibleCellsReloaded()
{
    emit CellsReloaded();
    if (!QAccessible::isActive())
        return;
    // The rows and columns the board's description tells.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

const QCursor& ImageArrayWidget::DragCursor(const Picture& icon)
{
    // On a scaled screen the pointer's picture is scaled like the cells',
    // pixel for pixel.
    const qreal scale = devicePixelRatioF();
    if (dragCursorIcon_ != &icon || dragCursorScale_ != scale) {
        const QPixmap& picture = PictureHolder::PixmapOf(icon);
        QPixmap pixmap = picture.scaled((QSizeF(picture.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
        pixmap.setDevicePixelRatio(scale);
        dragCursor_ = QCursor(pixmap, picture.width() / 2, picture.height() / 2);
        dragCursorIcon_ = &icon;
        dragCursorScale_ = scale;
    }
    return dragCursor_;
}

void ImageArrayWidget::DragBegun(int16 index)
{
    if (Dragging())
        return;
    dragSource_ = index;
    byKeys_ = pressingByKeys_;
    buttons_.DragBegun(*window());
    hoverCell_ = 0;
    // The pointer carries the picture, so it is whole wherever the pointer
    // goes: over the board's edges, the strip, other windows. The keys move
    // no pointer; their cursor shows where the peg is carried.
    const Picture* icon = cells_[index].DragIcon;
    if (icon && !byKeys_) {
        QGuiApplication::setOverrideCursor(DragCursor(*icon));
        dragCursorShown_ = true;
    }
    if (byKeys_)
        update(CursorFrame());
}

void ImageArrayWidget::EndDrag()
{
    if (!Dragging())
        return;
    if (dragCursorShown_)
        QGuiApplication::restoreOverrideCursor();
    if (byKeys_)
        update(CursorFrame());
    dragSource_ = 0;
    byKeys_ = false;
    dragCursorShown_ = false;
    hoverCell_ = 0;
}

int16 ImageArrayWidget::ButtonState(int16 key)
{
    Qt::MouseButtons held = buttons_.Held(*window());
    if (DraggingByKeys())
        held |= Qt::LeftButton;
    else if (Dragging() && held == Qt::NoButton)
        EndDrag();
    const Qt::MouseButton button = key == VK_LBUTTON   ? Qt::LeftButton
                                   : key == VK_RBUTTON ? Qt::RightButton
                                   : key == VK_MBUTTON ? Qt::MiddleButton
                                                       : Qt::NoButton;
    return button != Qt::NoButton && held.testFlag(button) ? static_cast<int16>(-32768) : static_cast<int16>(0);
}

void ImageArrayWidget::mousePressEvent(QMouseEvent* event)
{
    ShowCursor(false);
    // A press ends a drag the keys hold; with only the pressed button down,
    // a drag still open lost its release to some other window.
    if (Dragging() && (byKeys_ || event->buttons() == event->button()))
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
}

void ImageArrayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!Dragging() || byKeys_)
        return;
    if (event->buttons() == Qt::NoButton) {
        // The release went elsewhere (a popup took the mouse, say).
        EndDrag();
        return;
    }
    const QPoint point = event->position().toPoint();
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
    if (!Dragging() || byKeys_ || event->buttons() != Qt::NoButton)
        return;
    const QPoint point = event->position().toPoint();
    const bool taken = buttons_.TakenByCompositor(*window());
    EndDrag();
    // A release anywhere but on a cell raises no event, nor one of a drag
    // the compositor took away.
    if (const int16 index = taken ? static_cast<int16>(0) : CellAt(point)) {
        float x = 0, y = 0;
        CellPosition(index, point, x, y);
        events_.CellDragDrop(index, x, y);
    }
}

} // namespace kobant
