// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window, shown on the offscreen screen, with its message boxes
// recorded and a mouse that plays on its board.

#include "MessageRecorder.h"
#include "WindowMouse.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kobant::gui {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { window.show(); }
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Focus and the menu's access keys need the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Game& game() { return window.game(); }
    const GameFields& fields() const { return window.game().fields(); }
    const ImageArray& pin() const { return window.pin(); }
    const CellPictures& icons() const { return window.Pictures(); }
    // The Qt controls behind the window's label and menu item.
    QLabel* lblTime() const { return window.lblTime().label(); }
    QAction* menuUndo() const { return window.menuUndo().action(); }

    // The centre of a cell, in the window's coordinates; the board scrolls it
    // into view first, as the player would.
    QPoint CellPoint(int16 index);
    QPoint StripPoint() const;  // on the strip, clear of its controls

    void PickUp(int16 index, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void DropOn(int16 index, Qt::MouseButton button = Qt::LeftButton);
    void Jump(int16 from, int16 to);
    // A command of the game menu by the keyboard: Alt+G, then its access key.
    void ChooseFromGameMenu(Qt::Key accessKey);
    // New settings and a new game, as the settings dialog's OK gives them.
    void NewBoard(int16 width, int16 height, int16 gap = 5);

    // Every cell's state and picture together, in the tests' board letters.
    std::string BoardText() const;
    // The take-back record (from, to, over) and whether the command is enabled.
    std::string TakeBack() const;

    MessageRecorder messages;  // before the window, so that no box of it ever waits
    frmMain window;
    WindowMouse mouse{window};
};

} // namespace kobant::gui
