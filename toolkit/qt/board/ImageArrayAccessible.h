// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers: the image array widget as a table whose
// children are its loaded elements, row by row like the board itself, each
// named by its place. Its description gives the rows and columns.
// It offers no table interface: Orca reads every cell of a row it enters in
// a table that has one, while a player needs to hear the cell the cursor is
// on. Cell interfaces are made only when a reader asks for them, so a board
// of thirty thousand cells costs nothing until it is read.
// A reader may keep what it read of an object for a while (Orca 48 keeps its
// description for 2 s) and would tell a cell's old contents: a cell whose
// contents changed is a new object from the next time the focus is told.
// Until then readers hear the change on the object they hold, the focused
// cell's among them.

#include "toolkit/ImageArray.h"

#include <QAccessibleWidget>

#include <unordered_map>
#include <unordered_set>

namespace kobant {

class ImageArrayWidget;

// Readers see `widget` as this table from now on; its owner calls this once.
void AttachAccessible(ImageArrayWidget& widget, const ImageArray& cells);

class ImageArrayAccessible : public QAccessibleWidget {
public:
    ImageArrayAccessible(ImageArrayWidget& widget, const ImageArray& cells);
    ~ImageArrayAccessible() override;
    ImageArrayAccessible(const ImageArrayAccessible&) = delete;
    ImageArrayAccessible& operator=(const ImageArrayAccessible&) = delete;

    const ImageArrayWidget& board() const;
    const ImageArray& cells() const { return cells_; }

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The cell under the keyboard's cursor, while the keys act on the board.
    QAccessibleInterface* focusChild() const override;

    // The cells were reloaded: those readers asked for are dropped, so that
    // none keeps what it read of the old board.
    void ForgetCells();

private:
    void CellChanged(int16 index);
    void RenewChangedCells();

    const ImageArray& cells_;
    QMetaObject::Connection reloads_;
    QMetaObject::Connection changes_;
    QMetaObject::Connection focusings_;
    // Element index to the id of its interface, which the accessibility
    // cache owns; filled as readers ask.
    mutable std::unordered_map<int16, QAccessible::Id> cellIds_;
    // Cells, among those readers hold, whose contents changed since.
    std::unordered_set<int16> changed_;
};

} // namespace kobant
