// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers: the image array widget as a table whose
// children are its loaded elements, row by row like the board itself, each
// named by its place. Its description gives the rows and columns.
// It offers no table interface: Orca reads every cell of a row it enters in
// a table that has one, while a player needs to hear the cell the cursor is
// on. Cell interfaces are made only when a reader asks for them, so a board
// of thirty thousand cells costs nothing until it is read.

#include "toolkit/ImageArray.h"

#include <QAccessibleWidget>

#include <unordered_map>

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
    const ImageArray& cells_;
    QMetaObject::Connection reloads_;
    // Element index to the id of its interface, which the accessibility
    // cache owns; filled as readers ask.
    mutable std::unordered_map<int16, QAccessible::Id> cellIds_;
};

} // namespace kobant
