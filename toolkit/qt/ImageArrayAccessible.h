// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers: the image array widget as a table whose
// cells are its loaded elements, read row by row like the board itself.
// Cell interfaces are made only when a reader asks for them, so a board of
// thirty thousand cells costs nothing until it is read.

#include "toolkit/ImageArray.h"

#include <QAccessibleWidget>

#include <unordered_map>

namespace kobant {

class ImageArrayWidget;

// What the widget calls: once when it is made, and on each change of a cell
// or of the whole array.
void AttachAccessible(ImageArrayWidget& widget, const ImageArray& cells);
void NotifyAccessibleCellChanged(ImageArrayWidget& widget, int16 index);
void NotifyAccessibleCellsReloaded(ImageArrayWidget& widget);
// The keyboard's cursor is on this cell now.
void NotifyAccessibleCellFocused(ImageArrayWidget& widget, int16 index);

class ImageArrayAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    ImageArrayAccessible(ImageArrayWidget& widget, const ImageArray& cells);
    ~ImageArrayAccessible() override;
    ImageArrayAccessible(const ImageArrayAccessible&) = delete;
    ImageArrayAccessible& operator=(const ImageArrayAccessible&) = delete;

    const ImageArrayWidget& board() const;
    const ImageArray& cells() const { return cells_; }
    // Cells per row: those that share the first cell's top.
    int CellsPerRow() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The cell under the keyboard's cursor, while the keys act on the board.
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface; the board has no selection.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    void ForgetCells();

    const ImageArray& cells_;
    // Element index to the id of its interface, which the accessibility
    // cache owns; filled as readers ask.
    mutable std::unordered_map<int16, QAccessible::Id> cellIds_;
};

} // namespace kobant
