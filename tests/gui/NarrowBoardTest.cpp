// SPDX-License-Identifier: GPL-3.0-or-later
// Boards narrower than the strip's content: the window is never narrower
// than the seconds and "秒" (1665 twips) or the menu's title, while the board
// stays where it always is. Boards at least that wide keep their window to
// the pixel.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QToolButton>

namespace kobant::gui {
namespace {

struct BoardCase {
    const char* name;
    int16 width, height;
    int clientWidth;  // px at 96 dpi
};

class NarrowBoardTest : public MainWindowTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(NarrowBoardTest, WindowHoldsTheStripAndTheMenuTitleAndTheBoardStaysInPlace)
{
    const BoardCase& c = GetParam();
    NewBoard(c.width, c.height);
    QCoreApplication::processEvents();  // the menu bar lays itself out anew

    const QWidget* client = window.centralWidget();
    EXPECT_EQ(client->width(), c.clientWidth);
    EXPECT_EQ(client->height(), 36 + 5 + 37 * c.height) << "the height follows the board as ever";
    for (const QWidget* control : {static_cast<const QWidget*>(window.btnStart()),
                                   static_cast<const QWidget*>(lblTime()), static_cast<const QWidget*>(window.Label1())})
        EXPECT_TRUE(client->rect().contains(QRect(control->mapTo(client, QPoint(0, 0)), control->size())))
            << control->metaObject()->className() << " lies outside the window";

    const QMenuBar* bar = window.menuBar();
    EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(window.menuGame()->menuAction())));
    const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(more == nullptr || !more->isVisible()) << "the menu's title gave way to »";

    // Every cell where the board's layout puts it.
    const QPoint origin = window.board()->mapTo(client, QPoint(0, 0));
    for (int16 i = 1; i <= pin().UBound(); ++i) {
        const int column = (i - 1) % c.width, row = (i - 1) / c.width;
        EXPECT_EQ(window.board()->CellRect(i).translated(origin), QRect(5 + 37 * column, 41 + 37 * row, 32, 32))
            << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, NarrowBoardTest,
                         ::testing::Values(BoardCase{"OneByOne", 1, 1, 111}, BoardCase{"OneColumn", 1, 5, 111},
                                           BoardCase{"TwoColumns", 2, 3, 111},
                                           // 5 + 37 × 3 = 116: wide enough, so exactly the board's width
                                           BoardCase{"ThreeColumns", 3, 1, 116}, BoardCase{"FiveColumns", 5, 5, 190},
                                           BoardCase{"SevenColumns", 7, 3, 264}),
                         ByCaseName());

} // namespace
} // namespace kobant::gui
