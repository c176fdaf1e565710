// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image array on screen: one painted widget for all cells. It raises the
// cells' mouse-down, drag-over and drop events itself, tracking the drag
// through Qt's implicit mouse grab, so no platform drag session is involved.
// The dragged cell's drag icon rides on the pointer for as long as the drag runs.

#include "CellDescriptions.h"
#include "PointerButtons.h"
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
    // The state of a mouse button as GetAsyncKeyState gives it: nonzero while
    // held (key 1 left, 2 right, 4 middle). Finding every button up ends a
    // drag whose release went to some other window.
    int16 ButtonState(int16 key);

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
    const QCursor& DragCursor(const Picture& icon);
    void CellPosition(int16 index, QPoint point, float& x, float& y) const;

    ImageArray& cells_;
    CellEvents& events_;
    const CellDescriptions& descriptions_;
    QPoint origin_;
    bool wholeRepaintPending_ = false;
    int16 dragSource_ = 0;
    bool dragCursorShown_ = false;
    int16 hoverCell_ = 0;
    PointerButtons buttons_;
    // One pointer per picture and screen scale: the window system makes a
    // new cursor for every new pixmap.
    QCursor dragCursor_;
    const Picture* dragCursorIcon_ = nullptr;
    qreal dragCursorScale_ = 0;
};

} // namespace kobant
