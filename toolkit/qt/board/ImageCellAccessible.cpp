// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageCellAccessible.h"

#include "ImageArrayAccessible.h"
#include "ImageArrayWidget.h"

#include <QWidget>
#include <QWindow>

namespace kobant {
bool ImageCellAccessible::isValid() const
{
    // The array may have been reloaded smaller since a reader took this cell.
    return board_.isValid() && board_.cells().TryGet(index_) != nullptr;
}

QWindow* ImageCellAccessible::window() const { return board_.window(); }

QAccessibleInterface* ImageCellAccessible::parent() const { return &board_; }


QString ImageCellAccessible::text(QAccessible::Text type) const
{
    const Cell* cell = board_.cells().TryGet(index_);
    if (!cell)
        return {};
    switch (type) {
    case QAccessible::Name: return QString::fromStdString(board_.board().Descriptions().CellName(index_));
    case QAccessible::Value:
    case QAccessible::Description:
        return QString::fromStdString(board_.board().Descriptions().CellDescription(index_));
    default: return {};
    }
}

QRect ImageCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const ImageArrayWidget& widget = board_.board();
    const QRect local = widget.CellRect(index_);
    return QRect(widget.mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State ImageCellAccessible::state() const
{
    QAccessible::State state;
    const Cell* cell = board_.cells().TryGet(index_);
    if (!cell) {
        state.invalid = true;
        return state;
    }
    const ImageArrayWidget& widget = board_.board();
    state.invisible = !cell->Visible;
    state.disabled = !cell->Enabled;
    state.offscreen = !widget.visibleRegion().intersects(widget.CellRect(index_));
    state.focusable = true;
    state.focused = widget.HoldsKeys() && widget.Cursor().Index() == index_;
    return state;
}

} // namespace kobant
