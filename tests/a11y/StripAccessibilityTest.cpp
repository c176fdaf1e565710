// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strip and the board are found by a reader that starts at the
// window, and the strip's picture button and seconds box have names.

#include "windows/frmMain.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kobant {
namespace {

// Depth first from the window, as a reader that lists the window walks it.
QAccessibleInterface* Find(QAccessibleInterface* from, QAccessible::Role role, const QString& name)
{
    if (from->role() == role && from->text(QAccessible::Name) == name)
        return from;
    if (from->role() == QAccessible::Table)
        return nullptr; // the board's cells hold nothing more
    for (int i = 0; i < from->childCount(); ++i) {
        if (QAccessibleInterface* child = from->child(i)) {
            if (QAccessibleInterface* found = Find(child, role, name))
                return found;
        }
    }
    return nullptr;
}

TEST(StripAccessibility, ReaderFindsTheNamedControlsFromTheWindow)
{
    frmMain frm;
    const frmMain& view = frm; // the window's own accessors, not the game's
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frm);
    ASSERT_NE(window, nullptr);

    QAccessibleInterface* start = Find(window, QAccessible::Button, QStringLiteral("開始"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->object(), frm.btnStart());

    QAccessibleInterface* seconds = Find(window, QAccessible::StaticText, QStringLiteral("経過秒数"));
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->object(), view.lblTime().label());

    QAccessibleInterface* board = Find(window, QAccessible::Table, QStringLiteral("盤面"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->object(), frm.board());
}

} // namespace
} // namespace kobant
