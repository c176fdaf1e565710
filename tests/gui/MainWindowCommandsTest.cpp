// SPDX-License-Identifier: GPL-3.0-or-later
// The start button and the start and quit commands of the main window.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace kobant::gui {
namespace {

constexpr const char* FreshBoard = ".oooo ooooo ooooo ooooo ooooo";

class StartTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A game in progress: one jump made, the clock running.
        Jump(13, 1);
        ASSERT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
        game().CntTimer_Timer();
        ASSERT_TRUE(window.CntTimer().Enabled());
    }

    void ExpectFreshGame()
    {
        EXPECT_EQ(BoardText(), FreshBoard);
        EXPECT_EQ(TakeBack(), "0 0 0 disabled");
        EXPECT_EQ(lblTime()->text(), QStringLiteral("0"));
        EXPECT_EQ(fields().TimeCnt, 0);
        EXPECT_FALSE(window.CntTimer().Enabled());
        EXPECT_FALSE(window.dTimer().Enabled());
    }
};

TEST_F(StartTest, StartButtonBuildsAFreshBoardAndHandsTheFocusToTheStrip)
{
    mouse.Click(mouse.Centre(*window.btnStart()));
    ExpectFreshGame();
    EXPECT_EQ(QApplication::focusWidget(), window.frm());
}

TEST_F(StartTest, StartCommandBuildsAFreshBoardAndLeavesTheFocus)
{
    window.btnStart()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window.btnStart());
    ChooseFromGameMenu(Qt::Key_S);
    ExpectFreshGame();
    EXPECT_EQ(QApplication::focusWidget(), window.btnStart());
}

TEST_F(StartTest, TwoStartsInARowGiveTheSameFreshGame)
{
    window.menuStart()->trigger();
    window.menuStart()->trigger();
    ExpectFreshGame();
    Jump(13, 1);
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
}

struct QuitCase {
    const char* name;
    std::function<void(frmMain&)> quit;
};

class QuitTest : public MainWindowTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, UnloadsEveryCellAndEndsTheProgram)
{
    // Only the program's own exit may end the loop, not Qt's last-window rule.
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, &window, [this] { GetParam().quit(window); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(-1); });  // a guard, never reached when it works
    EXPECT_EQ(QApplication::exec(), 0);
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(pin().UBound(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, QuitTest,
                         ::testing::Values(QuitCase{"QuitCommand", [](frmMain& w) { w.menuEnd()->trigger(); }},
                                           QuitCase{"CloseBox", [](frmMain& w) { w.windowHandle()->close(); }}),
                         ByCaseName());

} // namespace
} // namespace kobant::gui
