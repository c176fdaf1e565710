// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar gives the keyboard back: a bar that holds the focus without
// being walked by the keys, as Qt's bar leaves itself after some ways of
// opening and closing its menus, hands it to the widget that had it.

#include "MainWindowFixture.h"

#include <QApplication>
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

} // namespace
} // namespace kobant::gui
