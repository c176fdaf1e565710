// SPDX-License-Identifier: GPL-3.0-or-later
// Under the widget style QT_STYLE_OVERRIDE names (as a player's -style would)
// the window still fits its board: the menu bar as high as the style lays
// it out, the strip right below it, and the last row a gap above the
// window's bottom edge.

#include "MessageRecorder.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace kobant::gui {
namespace {

TEST(WidgetStyleTest, WindowFitsTheBoardBelowTheMenuBar)
{
    const QString wanted = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    ASSERT_FALSE(wanted.isEmpty()) << "QT_STYLE_OVERRIDE names no style";
    ASSERT_EQ(QApplication::style()->name().compare(wanted, Qt::CaseInsensitive), 0)
        << "Qt runs style " << QApplication::style()->name().toStdString();

    MessageRecorder messages;
    frmMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const int16 size : {5, 2}) {
        SCOPED_TRACE(size);
        window.game().settings.MaxPinWidth = window.game().settings.MaxPinHeight = size;
        window.StartGame();
        QCoreApplication::processEvents();

        const QWidget* client = window.centralWidget();
        const int boardHeight = 36 + 5 + 37 * size;
        EXPECT_EQ(client->y(), window.menuBar()->geometry().bottom() + 1);
        EXPECT_EQ(client->height(), boardHeight);
        EXPECT_EQ(window.height(), window.menuBar()->height() + boardHeight);
        const int16 last = window.pin().UBound();
        const QRect cell = window.board()->CellRect(last);
        EXPECT_EQ(QRect(window.board()->mapTo(client, cell.topLeft()), cell.size()),
                  QRect(5 + 37 * (size - 1), 41 + 37 * (size - 1), 32, 32));
    }
}

} // namespace
} // namespace kobant::gui
