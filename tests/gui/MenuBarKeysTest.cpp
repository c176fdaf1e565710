// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar gives the keyboard back: a bar that holds the focus without
// being walked by the keys, as Qt's bar leaves itself after some ways of
// opening and closing its menus, hands it to the widget that had it.

#include "MainWindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

namespace kobant::gui {
namespace {

class MenuBarKeysTest : public MainWindowTest {
protected:
    // The bar takes the focus as it does when the keys enter it, but with
    // no title current: what Qt leaves behind.
    void StrandOnTheBar()
    {
        window.menuBar()->setFocus(Qt::MenuBarFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
        ASSERT_EQ(window.menuBar()->activeAction(), nullptr);
    }
};

TEST_F(MenuBarKeysTest, ABarHoldingTheFocusUnwalkedGivesItBackToTheBoard)
{
    ASSERT_EQ(QApplication::focusWidget(), window.board());
    StrandOnTheBar();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.board());
}

TEST_F(MenuBarKeysTest, TheFocusGoesBackWhereItWasBeforeTheBarTookIt)
{
    window.btnStart()->setFocus(Qt::TabFocusReason);
    StrandOnTheBar();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.btnStart());
}

// A command chosen while the bar is stranded leaves the keys with the board.
TEST_F(MenuBarKeysTest, ACommandGivesTheKeysBack)
{
    StrandOnTheBar();
    window.menuStart()->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window.board());
}

// While the keys walk the bar (its menu closed by Escape), it keeps them,
// and Escape once more hands them back.
TEST_F(MenuBarKeysTest, AWalkedBarKeepsTheFocusUntilEscape)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.menuBar());
    EXPECT_NE(window.menuBar()->activeAction(), nullptr);

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.board());
}

// A screen reader's bridge delivers each key again once the reader let it
// pass; on a busy machine the Alt of Alt+G comes back after G has opened the
// menu. That late Alt, and its release, leave the menu open.
TEST_F(MenuBarKeysTest, AnAltDeliveredAgainAfterItsMenuOpenedLeavesItOpen)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_G, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_EQ(menu, window.menuGame());
    QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    QTest::keyClick(menu, Qt::Key_S);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "S chooses the new game";
    EXPECT_EQ(QApplication::focusWidget(), window.board());
}

// An Alt pressed in the open menu still closes it.
TEST_F(MenuBarKeysTest, AnAltPressedInTheOpenMenuClosesIt)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_G, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
} // namespace kobant::gui
