// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image array on screen: one painted widget for all cells. It raises the
// cells' mouse-down, drag-over and drop events itself, tracking the drag
// through Qt's implicit mouse grab, so no platform drag session is involved.
// The dragged cell's drag icon rides on the pointer for as long as the drag
// runs.
//
// The keyboard raises the same events: the arrow keys move a cell cursor,
// Space or Enter presses on its cell and, while that holds a drag, lets go
// there; Escape lets go off the cells. While the keys hold a drag the left
// button counts as held, as with a button lock.

#include "CellDescriptions.h"
#include "CellGrid.h"
#include "toolkit/CellCursor.h"
#include "toolkit/ImageArray.h"
#include "toolkit/qt/desktop/PointerButtons.h"

#include <QColor>
#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QPainter;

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
    void SetOrigin(QPoint originPx);
    QPoint Origin() const { return origin_; }
    void SetBackground(const QColor& color);
    const CellDescriptions& Descriptions() const { return descriptions_; }

    // The loaded, visible cell under a point of this widget, 0 for none.
    int16 CellAt(QPoint point) const;
    QRect CellRect(int16 index) const;
    bool Dragging() const { return dragSource_ != 0; }
    bool DraggingByKeys() const { return Dragging() && byKeys_; }
    // Ends a drag without a drop.
    void CancelDrag() { EndDrag(); }
    // The state of a mouse button as GetAsyncKeyState gives it: nonzero while
    // held (key 1 left, 2 right, 4 middle). Finding every button up ends a
    // drag whose release went to some other window.
    int16 ButtonState(int16 key);

    const CellCursor& Cursor() const { return cursor_; }
    // Keys typed while that widget has the focus act on the board too.
    void TakeKeysFrom(QWidget& other);
    // Whether the keys act on the board: it, or the widget it takes keys
    // from, has the focus.
    bool HoldsKeys() const;

signals:
    // The cursor moved onto this cell's rectangle; a scrolled view follows it.
    void CursorMoved(QRect cell);
    // The cells were reloaded: whatever readers were handed of the old ones
    // is void. Raised before readers are told.
    void CellsReloaded();
    // Cell `index` now holds something else. Raised before readers are told.
    void CellContentsChanged(int16 index);
    // Readers are about to be told which cell the cursor is on.
    void FocusAboutToBeTold();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CellChanged(int16 index) override;
    void ArrayChanged() override;
    void DragBegun(int16 index) override;
    void TagChanged(int16 index) override;
    void CellMoved(int16 index) override;

    void EndDrag();
    const QCursor& DragCursor(const Picture& icon);
    void CellPosition(int16 index, QPoint point, float& x, float& y) const;
    void CellCentre(int16 index, float& x, float& y) const;
    QRect PlaceOf(int16 index) const;
    // What readers are told, through Qt alone: the board's accessible
    // interface reads this widget, never the other way round.
    void NotifyAccessibleCellChanged(int16 index);
    void NotifyAccessibleCellFocused(int16 index);
    void NotifyAccessibleCellsReloaded();

    // The keyboard (ImageArrayWidgetKeys.cpp).
    bool HandleKey(const QKeyEvent& event);
    void StepCursor(Step step);
    void PressByKeys();
    void DropByKeys();
    void ShowCursor(bool shown);
    QRect CursorFrame() const;
    void PaintCursor(QPainter& painter, const QRect& dirty) const;
    void FocusMoved(QWidget* from, QWidget* to);
    void AnnounceCursor();

    ImageArray& cells_;
    CellEvents& events_;
    const CellDescriptions& descriptions_;
    QPoint origin_;
    mutable CellGrid grid_;
    bool wholeRepaintPending_ = false;
    bool noticesHeld_ = false;  // a reload's own notices say it all
    int16 dragSource_ = 0;
    bool byKeys_ = false;
    bool pressingByKeys_ = false;
    bool dragCursorShown_ = false;
    int16 hoverCell_ = 0;
    PointerButtons buttons_;
    // One pointer per picture and screen scale: the window system makes a
    // new cursor for every new pixmap.
    QCursor dragCursor_;
    const Picture* dragCursorIcon_ = nullptr;
    qreal dragCursorScale_ = 0;
    CellCursor cursor_;
    QPointer<QWidget> keysFrom_;
};

} // namespace kobant
