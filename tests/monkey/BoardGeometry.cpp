// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardGeometry.h"

#include "windows/frmMain.h"

#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kobant::monkey {
namespace {

int Pixels(float twips, float twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

// The cell's rectangle in the board widget's coordinates.
QRect CellRect(const frmMain& window, int index)
{
    const Cell& cell = window.pin()[static_cast<int16>(index)];
    const float x = window.pin().TwipsPerPixelX(), y = window.pin().TwipsPerPixelY();
    return QRect(Pixels(cell.Left, x), Pixels(cell.Top, y), Pixels(cell.Width, x), Pixels(cell.Height, y))
        .translated(-window.board()->Origin());
}

QRect VisibleBoard(const frmMain& window) { return window.board()->visibleRegion().boundingRect(); }

int Cells(const frmMain& window) { return window.pin().UBound(); }

int Width(const frmMain& window) { return std::max<int>(1, window.game().settings.MaxPinWidth); }

// A cell of the same row and column modulo what the viewport shows, so that
// large boards that scroll are still played where the player can see.
int VisibleCell(const frmMain& window, int wanted)
{
    const int cells = Cells(window), width = Width(window);
    const int index = (wanted - 1) % cells + 1;
    const QRect visible = VisibleBoard(window);
    if (visible.contains(CellRect(window, index)))
        return index;
    const int rows = (cells + width - 1) / width;
    int firstColumn = width, lastColumn = -1, firstRow = rows, lastRow = -1;
    for (int c = 0; c < width; ++c)
        if (visible.left() <= CellRect(window, c + 1).left() && CellRect(window, c + 1).right() <= visible.right()) {
            firstColumn = std::min(firstColumn, c);
            lastColumn = c;
        }
    for (int r = 0; r < rows; ++r)
        if (visible.top() <= CellRect(window, r * width + 1).top()
            && CellRect(window, r * width + 1).bottom() <= visible.bottom()) {
            firstRow = std::min(firstRow, r);
            lastRow = r;
        }
    if (lastColumn < 0 || lastRow < 0)
        return index;
    const int column = firstColumn + (index - 1) % width % (lastColumn - firstColumn + 1);
    const int row = firstRow + (index - 1) / width % (lastRow - firstRow + 1);
    return row * width + column + 1;
}

QPoint Within(const QRect& rect, int fx, int fy)
{
    return rect.topLeft() + QPoint((rect.width() - 1) * fx / 100, (rect.height() - 1) * fy / 100);
}

} // namespace

PointerTarget At(const frmMain& window, QPoint point)
{
    PointerTarget target;
    target.point = point;
    const QPoint inBoard = window.board()->mapFrom(&window, point);
    target.onBoard = window.board()->visibleRegion().contains(inBoard);
    const auto over = [&](const QWidget& widget) { return widget.rect().contains(widget.mapFrom(&window, point)); };
    target.area = target.onBoard             ? model::Area::Board
                  : over(*window.btnStart()) ? model::Area::StartButton
                  : over(*window.frm())      ? model::Area::Strip
                                             : model::Area::Elsewhere;
    if (!target.onBoard || Cells(window) == 0)
        return target;
    // The grid is regular: find the cell near the point, then test it and its neighbours.
    const int width = Width(window), cells = Cells(window);
    const QRect first = CellRect(window, 1);
    const int gap = Pixels(window.game().fields().PinMgTwips, window.pin().TwipsPerPixelX());
    const int column = (inBoard.x() - first.left()) / (first.width() + gap);
    const int row = (inBoard.y() - first.top()) / (first.height() + gap);
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c) {
            if (r < 0 || c < 0 || c >= width)
                continue;
            const int index = r * width + c + 1;
            if (index <= cells && CellRect(window, index).contains(inBoard)) {
                target.cell = index;
                return target;
            }
        }
    return target;
}

PointerTarget Resolve(const frmMain& window, const Place& place)
{
    const QRect client = window.rect();
    QPoint point;
    switch (place.where) {
    case Where::Cell:
    case Where::Gap: {
        if (Cells(window) == 0)
            return At(window, Within(window.frm()->geometry(), place.fx, place.fy));
        const QRect cell = CellRect(window, VisibleCell(window, place.cell));
        QPoint inBoard = Within(cell, place.fx, place.fy);
        const int gap = window.game().settings.PinMg;
        if (place.where == Where::Gap && gap > 0) {
            if (place.side == 0)
                inBoard.setX(cell.right() + 1 + (gap - 1) * place.fx / 100);
            else
                inBoard.setY(cell.bottom() + 1 + (gap - 1) * place.fy / 100);
        }
        // Scrolled so that no cell is wholly in sight, or a gap wider than
        // the view: somewhere in sight instead.
        if (!VisibleBoard(window).contains(inBoard))
            inBoard = Within(VisibleBoard(window), place.fx, place.fy);
        point = window.board()->mapTo(&window, inBoard);
        break;
    }
    case Where::Strip: point = window.frm()->mapTo(&window, Within(window.frm()->rect(), place.fx, place.fy)); break;
    case Where::Outside:
        switch (place.side) {
        case 0: point = QPoint(-place.fx, client.height() / 2); break;
        case 1: point = QPoint(client.width() + place.fx, client.height() / 3); break;
        case 2: point = QPoint(client.width() / 2, client.height() + place.fx); break;
        default: point = QPoint(client.width() / 3, -place.fx); break;
        }
        break;
    }
    // A scroll bar's context menu would wait for a person: stay off them.
    for (const QWidget* bar : {static_cast<const QWidget*>(window.boardScroller()->horizontalScrollBar()),
                               static_cast<const QWidget*>(window.boardScroller()->verticalScrollBar())})
        if (bar->isVisible() && QRect(bar->mapTo(&window, QPoint(0, 0)), bar->size()).contains(point))
            point = window.frm()->mapTo(&window, Within(window.frm()->rect(), place.fx, place.fy));
    // Qt's test functions read the point 0, 0 as "the window's centre".
    if (point.isNull())
        point = QPoint(1, 0);
    return At(window, point);
}

} // namespace kobant::monkey
