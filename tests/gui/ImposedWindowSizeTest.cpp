// SPDX-License-Identifier: GPL-3.0-or-later
// A window system may give the window a size other than the one it fixed for
// its board: sway tells a floating window the size it had until it has taken
// the window's new one, and Qt's Wayland platform follows. Played here by
// resizing the window's QWindow behind the widget's back, as the platform does.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QCoreApplication>
#include <QWindow>

namespace kobant::gui {
namespace {

struct SizeCase {
    const char* name;
    int16 fromWidth, fromHeight, toWidth, toHeight;
};

class ImposedWindowSizeTest : public MainWindowTest, public ::testing::WithParamInterface<SizeCase> {
protected:
    // The window's size on each of the two boards.
    void TwoBoards()
    {
        const SizeCase& c = GetParam();
        NewBoard(c.fromWidth, c.fromHeight);
        QCoreApplication::processEvents();
        before = window.size();
        NewBoard(c.toWidth, c.toHeight);
        QCoreApplication::processEvents();
        fixed = window.size();
        ASSERT_NE(before, fixed);
        ASSERT_EQ(window.minimumSize(), fixed);
    }

    // The window system hands the window its old size, as a stale configure.
    void Impose()
    {
        window.windowHandle()->resize(before);
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }

    QSize before, fixed;
};

TEST_P(ImposedWindowSizeTest, WindowTakesItsBoardsSizeBack)
{
    TwoBoards();
    Impose();
    EXPECT_EQ(window.size(), fixed) << "the window kept the size the window system gave it";
    EXPECT_EQ(window.windowHandle()->size(), fixed);
}

TEST_P(ImposedWindowSizeTest, WindowSystemThatInsistsWinsAfterAFewTries)
{
    // A tiling window system sizes every window itself: no endless fight.
    TwoBoards();
    for (int round = 0; round < 10; ++round)
        Impose();
    EXPECT_EQ(window.size(), before);
    // A new board asks again.
    const SizeCase& c = GetParam();
    NewBoard(c.fromWidth, c.fromHeight);
    NewBoard(c.toWidth, c.toHeight);
    Impose();
    EXPECT_EQ(window.size(), fixed);
}

INSTANTIATE_TEST_SUITE_P(Window, ImposedWindowSizeTest,
                         ::testing::Values(SizeCase{"Shrinks", 7, 3, 4, 1}, SizeCase{"Grows", 4, 1, 5, 5},
                                           SizeCase{"WiderAndLower", 5, 5, 7, 3}),
                         ByCaseName());

} // namespace
} // namespace kobant::gui
