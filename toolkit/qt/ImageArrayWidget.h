// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image array on screen: one painted widget for all cells. It raises the
// cells' mouse-down, drag-over and drop events itself, tracking the drag
// through Qt's implicit mouse grab, so no platform drag session is involved.

#include "CellDescriptions.h"
#include "toolkit/ImageArray.h"

#include <QColor>
#include <QCursor>
#include <QPoint>
#include <QWidget>

namespace kobant {

class CellEvents {
public:
    virtual ~CellEvents() = default;
    // Button: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 ctrl, 4 alt.
    // X, Y: twips within the cell.
    virtual void CellMouseDown(int16 index, int16 button, int16 shift, float x, float y) = 0;
    // State: 0 entering the cell, 1 leaving it, 2 moving within it.
    virtual void CellDragOver(int16 index, float x, float y, int16 state) = 0;
    virtual void CellDragDrop(int16 index, float x, float y) = 0;
};

class ImageArrayWidget : public QWidget, private ImageArrayObserver {
    Q_OBJECT
public:
    ImageArrayWidget(ImageArray& cells, CellEvents& events, const CellDescriptions& descriptions,
                     QWidget* parent = nullptr);
    ~ImageArrayWidget() override;

    // Where this widget's top left lies in the coordinates of the cells'
    // Left and Top, in pixels.
    void SetOrigin(QPoint originPx) { origin_ = originPx; }
    QPoint Origin() const { return origin_; }
    void SetBackground(const QColor& color);
    const CellDescriptions& Descriptions() const { return descriptions_; }

    // The loaded, visible cell under a point of this widget, 0 for none.
    int16 CellAt(QPoint point) const;
    QRect CellRect(int16 index) const;
    bool Dragging() const { return dragSource_ != 0; }
    // Ends a drag without a drop.
    void CancelDrag() { EndDrag(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CellChanged(int16 index) override;
    void ArrayChanged() override;
    void DragBegun(int16 index) override;

    void EndDrag();
    void MoveDragImage(QPoint point);
    QRect DragImageRect() const;
    void CellPosition(int16 index, QPoint point, float& x, float& y) const;

    ImageArray& cells_;
    CellEvents& events_;
    const CellDescriptions& descriptions_;
    QPoint origin_;
    bool wholeRepaintPending_ = false;
    int16 dragSource_ = 0;
    const Picture* dragIcon_ = nullptr;  // taken when the drag begins
    QCursor dragCursor_;
    int16 hoverCell_ = 0;
    QPoint dragPoint_;
    bool dragPointShown_ = false;
};

} // namespace kobant
