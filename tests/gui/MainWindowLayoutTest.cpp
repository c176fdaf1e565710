// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it first appears: frame, strip, menu, timers and the
// default board, measured on the 96 dpi offscreen screen.

#include "MainWindowFixture.h"
#include "toolkit/qt/controls/Screen.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace kobant::gui {
namespace {

TEST_F(MainWindowTest, OffscreenScreenHasFifteenTwipsPerPixel)
{
    // Every pixel figure in these tests rests on this.
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    EXPECT_EQ(TwipsPerPixelX(), 15.0f);
    EXPECT_EQ(TwipsPerPixelY(), 15.0f);
}

TEST_F(MainWindowTest, WindowHasFixedSizeAndNoMaximiseButton)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kobant"));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
}

TEST_F(MainWindowTest, StripRunsFullWidthAtTheTopWithItsControls)
{
    const QWidget* client = window.centralWidget();
    EXPECT_EQ(QRect(window.frm()->mapTo(client, QPoint(0, 0)), window.frm()->size()), QRect(0, 0, 190, 36));

    EXPECT_EQ(window.btnStart()->geometry(), QRect(10, 3, 26, 26));
    EXPECT_EQ(window.btnStart()->toolTip(), QStringLiteral("開始"));
    EXPECT_TRUE(window.btnStart()->text().isEmpty());
    EXPECT_FALSE(window.btnStart()->icon().isNull());

    EXPECT_EQ(lblTime()->geometry(), QRect(50, 5, 36, 21));
    EXPECT_EQ(lblTime()->text(), QStringLiteral("0"));
    EXPECT_TRUE(lblTime()->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(lblTime()->toolTip(), QStringLiteral("経過秒数"));
    EXPECT_NE(lblTime()->frameShape(), QFrame::NoFrame);

    EXPECT_EQ(window.Label1()->geometry(), QRect(90, 10, 21, 21));
    EXPECT_EQ(window.Label1()->text(), QStringLiteral("秒"));
    EXPECT_EQ(window.Label1()->font().pointSize(), 12);
    EXPECT_EQ(lblTime()->font().pointSize(), 12);
}

TEST_F(MainWindowTest, GameMenuHoldsTheCommandsInOrderWithoutShortcuts)
{
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ゲーム(&G)"));
    EXPECT_EQ(menus[0]->menu(), window.menuGame());

    QStringList captions;
    for (const QAction* item : window.menuGame()->actions()) {
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
    }
    EXPECT_EQ(captions, QStringList({QStringLiteral("開始(&S)"), QStringLiteral("一手もどす(&U)"), QStringLiteral("-"),
                                     QStringLiteral("設定(&O)..."), QStringLiteral("-"), QStringLiteral("終了(&X)")}));
    const QList<QAction*> items = window.menuGame()->actions();
    EXPECT_EQ(items[0], window.menuStart());
    EXPECT_EQ(items[1], menuUndo());
    EXPECT_EQ(items[3], window.menuOption());
    EXPECT_EQ(items[5], window.menuEnd());
}

TEST_F(MainWindowTest, FirstShownWithANewGameNotYetStarted)
{
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    EXPECT_EQ(lblTime()->text(), QStringLiteral("0"));
    EXPECT_FALSE(window.CntTimer().Enabled());
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_EQ(window.CntTimer().Interval(), 1000);
    EXPECT_EQ(window.dTimer().Interval(), 1);
    EXPECT_EQ(game().settings, Settings{});
    for (int16 i = 1; i <= pin().UBound(); ++i) {
        EXPECT_TRUE(pin()[i].Visible) << i;
        EXPECT_TRUE(pin()[i].Enabled) << i;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, ClientAreaFitsTheDefaultBoardExactly)
{
    const QWidget* client = window.centralWidget();
    EXPECT_EQ(client->size(), QSize(190, 226));
    EXPECT_EQ(client->y(), window.menuBar()->geometry().bottom() + 1);
    const auto cellInClient = [&](int16 index) {
        const QRect cell = window.board()->CellRect(index);
        return QRect(window.board()->mapTo(client, cell.topLeft()), cell.size());
    };
    EXPECT_EQ(cellInClient(1), QRect(5, 41, 32, 32));
    EXPECT_EQ(cellInClient(5), QRect(153, 41, 32, 32));
    EXPECT_EQ(cellInClient(21), QRect(5, 189, 32, 32));
    EXPECT_EQ(cellInClient(25), QRect(153, 189, 32, 32));
    EXPECT_FALSE(window.boardScroller()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.boardScroller()->verticalScrollBar()->isVisible());
}

TEST_F(MainWindowTest, CellsHoldExactTwipPositions)
{
    // The jump rules compare these for equality.
    EXPECT_EQ(fields().PinMgTwips, 75);
    EXPECT_EQ(pin()[1].Left, 75.0f);
    EXPECT_EQ(pin()[1].Top, 615.0f);
    EXPECT_EQ(pin()[25].Left, 2295.0f);
    EXPECT_EQ(pin()[25].Top, 2835.0f);
    EXPECT_EQ(pin()[25].Width, 480.0f);
    EXPECT_EQ(pin()[25].Height, 480.0f);
}

} // namespace
} // namespace kobant::gui
