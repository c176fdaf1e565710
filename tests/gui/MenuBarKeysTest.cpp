// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar gives the keyboard back: a bar that holds the focus without
// being walked by the keys, as Qt's bar leaves itself after some ways of
// opening and closing its menus, hands it to the widget that had it.

#include "MainWindowFixture.h"
#include "toolkit/qt/desktop/MenuBarKeys.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionMenuItem>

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

// Any bar given its keys draws the title they are on as open while it holds
// them, as Alt leaves it, and keeps that style for as long as it lives.
TEST(MenuBarKeysStyle, ABarGivenItsKeysShowsTheTitleTheKeysAreOn)
{
    QMainWindow window;
    auto* home = new QPushButton(QStringLiteral("home"), &window);
    window.setCentralWidget(home);
    QMenuBar* bar = window.menuBar();
    bar->addMenu(QStringLiteral("&G"));
    new MenuBarKeys(*bar, *home);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QStyleOptionMenuItem title;
    title.initFrom(bar);
    title.menuItemType = QStyleOptionMenuItem::Normal;
    title.text = QStringLiteral("&G");
    title.rect = QRect(0, 0, 40, 20);
    title.state |= QStyle::State_Selected;
    const auto drawn = [&] {
        QImage image(title.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        bar->style()->drawControl(QStyle::CE_MenuBarItem, &title, &painter, bar);
        return image;
    };
    const QImage elsewhere = drawn();
    bar->setFocus(Qt::MenuBarFocusReason);
    ASSERT_TRUE(bar->hasFocus());
    EXPECT_NE(drawn(), elsewhere);

    const QPointer<QStyle> style = bar->style();
    delete bar;
    EXPECT_FALSE(style.isNull()) << "the window keeps the style its bar was drawn in";
}

} // namespace
} // namespace kobant::gui
