// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the board for screen readers: named by its row and column,
// described by what it holds. It has no object of its own; it reads the
// cell array each time it is asked.

#include "toolkit/Int16.h"

#include <QAccessibleInterface>

namespace kobant {

class ImageArrayAccessible;

class ImageCellAccessible : public QAccessibleInterface {
public:
    ImageCellAccessible(ImageArrayAccessible& board, int16 index) : board_(board), index_(index) {}

    int16 index() const { return index_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

private:
    ImageArrayAccessible& board_;
    int16 index_;
};

} // namespace kobant
