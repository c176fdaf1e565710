// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader walks it: only through QAccessible, the way
// the platform's bridge does.

#include "tests/support/BoardText.h"
#include "windows/frmMain.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kobant {
namespace {

class BoardAccessibility : public ::testing::Test {
protected:
    QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(frm.board()); }
    QAccessibleInterface* Cell(int child) const { return Board()->child(child); }

    void NewBoard(int16 width, int16 height)
    {
        frm.game().settings.MaxPinWidth = width;
        frm.game().settings.MaxPinHeight = height;
        ASSERT_TRUE(frm.game().Start());
    }

    // One letter a cell, in the tests' board letters, as the reader describes it.
    std::string Holdings() const
    {
        std::string text;
        QAccessibleInterface* board = Board();
        for (int i = 0; i < board->childCount(); ++i) {
            const QString holds = board->child(i)->text(QAccessible::Description);
            text += holds == QStringLiteral("ピン")                 ? testing::letter::Peg
                    : holds == QStringLiteral("穴")                 ? testing::letter::Hole
                    : holds == QStringLiteral("着地できる穴")       ? testing::letter::Landing
                    : holds == QStringLiteral("ピンを持ち上げた穴") ? testing::letter::Lifted
                                                                    : testing::letter::Astray;
        }
        return text;
    }

    frmMain frm;
};

TEST_F(BoardAccessibility, IsATableOfItsCellsRowByRowNamedByRowAndColumn)
{
    NewBoard(4, 3); // not square, so rows and columns cannot be swapped unseen
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("盤面"));
    EXPECT_EQ(board->text(QAccessible::Description), QStringLiteral("3 行 4 列"));
    // With a table interface Orca reads every cell of a row the cursor
    // enters, and the player cannot tell which one the cursor is on.
    EXPECT_EQ(board->tableInterface(), nullptr);
    ASSERT_EQ(board->childCount(), 12);

    struct Case {
        int child;
        const char* name;
    };
    for (const Case& c : {Case{0, "行 1 列 1"}, Case{3, "行 1 列 4"}, Case{4, "行 2 列 1"}, Case{11, "行 3 列 4"}}) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* cell = board->child(c.child);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), c.child);
        EXPECT_EQ(board->child(c.child), cell) << "asked twice, a cell is the same interface";
    }
    EXPECT_EQ(board->child(12), nullptr);
    EXPECT_EQ(Holdings(), ".ooooooooooo");
}

TEST_F(BoardAccessibility, TellsAJumpAsItHappens)
{
    ASSERT_EQ(Holdings(), ".oooooooooooooooooooooooo");
    frm.game().pin_MouseDown(13, 1, 0, 0, 0);
    EXPECT_EQ(Holdings(), "*ooooooooooo@oooooooooooo") << "13 lifted, may jump over 7 into 1";
    frm.game().pin_DragDrop(1, 0, 0);
    std::string after(25, 'o');
    after[6] = after[12] = '.';
    EXPECT_EQ(Holdings(), after);
    EXPECT_EQ(Cell(12)->text(QAccessible::Value), QStringLiteral("穴"));
}

TEST_F(BoardAccessibility, CellsLieWhereTheyAreDrawn)
{
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    QAccessibleInterface* board = Board();
    QAccessibleInterface* cell = Cell(6);
    const QRect drawn = frm.board()->CellRect(7);
    EXPECT_EQ(cell->rect(), QRect(frm.board()->mapToGlobal(drawn.topLeft()), drawn.size()));
    EXPECT_FALSE(cell->state().offscreen);
    EXPECT_FALSE(cell->state().invisible);
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    const QPoint gap = frm.board()->mapToGlobal(drawn.topLeft() - QPoint(1, 1));
    EXPECT_EQ(board->childAt(gap.x(), gap.y()), nullptr) << "the gap between cells is no cell";
}

TEST_F(BoardAccessibility, ACellHeldFromALargerBoardTurnsInvalid)
{
    QAccessibleInterface* last = Cell(24);
    ASSERT_TRUE(last->isValid());
    NewBoard(3, 3);
    EXPECT_FALSE(last->isValid());
    EXPECT_TRUE(last->state().invalid);
    EXPECT_EQ(last->text(QAccessible::Name), QString());
    EXPECT_EQ(Board()->indexOfChild(last), -1);
    EXPECT_EQ(Board()->childCount(), 9);
    EXPECT_EQ(Cell(8)->text(QAccessible::Name), QStringLiteral("行 3 列 3"));
}

TEST_F(BoardAccessibility, ANewBoardGivesReadersNewCells)
{
    const QAccessible::Id first = QAccessible::uniqueId(Cell(0));
    NewBoard(3, 3);
    QCoreApplication::processEvents();  // the reload's notices
    // A reader that kept the old cell's name or contents must ask again.
    QAccessibleInterface* now = Cell(0);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(QAccessible::uniqueId(now), first);
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(Board()->text(QAccessible::Description), QStringLiteral("3 行 3 列"));
}

TEST_F(BoardAccessibility, ReadsTheLargestBoard)
{
    NewBoard(180, 180);
    QAccessibleInterface* board = Board();
    ASSERT_EQ(board->childCount(), 180 * 180);
    EXPECT_EQ(board->text(QAccessible::Description), QStringLiteral("180 行 180 列"));
    EXPECT_EQ(Cell(180)->text(QAccessible::Name), QStringLiteral("行 2 列 1"));
    QAccessibleInterface* last = Cell(180 * 180 - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("行 180 列 180"));
    EXPECT_EQ(board->indexOfChild(last), 180 * 180 - 1);
    EXPECT_EQ(last->text(QAccessible::Description), QStringLiteral("ピン"));
}

} // namespace
} // namespace kobant
