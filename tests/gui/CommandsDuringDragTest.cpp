// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that reach the window by the keyboard while a peg is lifted: the
// mouse button stays down on the board while Alt+G and an access key choose.

#include "MainWindowFixture.h"
#include "ModalSettings.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <utility>

namespace kobant::gui {
namespace {

TEST_F(MainWindowTest, NewGameWhileAPegIsLiftedEndsTheDrag)
{
    PickUp(13);
    ChooseFromGameMenu(Qt::Key_S);
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(window.board()->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    DropOn(1);  // the release of the old drag
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    Jump(13, 1);
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
}

// FAULT: a take-back while a peg is lifted leaves the drag going. When the
// lifted peg is the one the record moved, the drop then jumps with a peg that
// is no longer there, and a peg appears from nothing.
TEST_F(MainWindowTest, TakeBackWhileAPegIsLiftedKeepsTheBoardWhole)
{
    Jump(3, 1);
    Jump(5, 3);
    Jump(12, 2);
    ASSERT_EQ(BoardText(), "ooo.. o.ooo o.ooo ooooo ooooo");
    PickUp(2);  // the peg that just landed; it may jump on to 4
    ASSERT_EQ(BoardText(), "o@o*. o.ooo o.ooo ooooo ooooo");
    ChooseFromGameMenu(Qt::Key_U);
    DropOn(4);
    // Either the take-back comes first and the lifted peg is gone with it, or
    // the take-back waits and the jump goes ahead: nothing else is sound.
    const auto takenBack = ::testing::Pair("o.o.. ooooo ooooo ooooo ooooo", "0 0 0 disabled");
    const auto jumped = ::testing::Pair("o..o. o.ooo o.ooo ooooo ooooo", "2 4 3 enabled");
    EXPECT_THAT(std::make_pair(BoardText(), TakeBack()), ::testing::AnyOf(takenBack, jumped));
}

// FAULT: the dialog's modal loop takes the mouse from the board, which never
// sees the release and stays in its drag after the drag watch has put the peg
// back: the lifted peg keeps following the pointer, and the next press on a
// peg is swallowed.
TEST_F(MainWindowTest, SettingsOpenedWhileAPegIsLiftedLeaveTheBoardPlayable)
{
    PickUp(13);
    ASSERT_TRUE(ActOnModalSettings([this] { ChooseFromGameMenu(Qt::Key_O); },
                                   [](frmOption& shown) { QTest::keyClick(shown.windowHandle(), Qt::Key_Escape); }));
    DropOn(1);
    game().dTimer_Timer();
    // Dropped there or put back: both are sound.
    EXPECT_THAT(BoardText(), ::testing::AnyOf(".oooo ooooo ooooo ooooo ooooo", "ooooo o.ooo oo.oo ooooo ooooo"));
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no lifted peg on the pointer";
    PickUp(25);
    EXPECT_EQ(pin()[25].picture, icons().curPinIcon) << "the next pick-up works";
    EXPECT_TRUE(window.dTimer().Enabled());
}

} // namespace
} // namespace kobant::gui
