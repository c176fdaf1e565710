// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "tests/support/BoardText.h"
#include "toolkit/Numbers.h"

#include <QAction>
#include <QScrollArea>

namespace kobant::gui {

QPoint MainWindowTest::CellPoint(int16 index)
{
    const QRect cell = window.board()->CellRect(index);
    window.boardScroller()->ensureVisible(cell.center().x(), cell.center().y(), cell.width(), cell.height());
    return window.board()->mapTo(&window, cell.center());
}

QPoint MainWindowTest::StripPoint() const
{
    const QWidget* strip = window.frm();
    return strip->mapTo(&window, QPoint(strip->width() - 3, strip->height() / 2));
}

void MainWindowTest::PickUp(int16 index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    mouse.Press(CellPoint(index), button, modifiers);
}

void MainWindowTest::DropOn(int16 index, Qt::MouseButton button)
{
    const QPoint target = CellPoint(index);
    mouse.Move(target);
    mouse.Release(target, button);
}

void MainWindowTest::Jump(int16 from, int16 to)
{
    PickUp(from);
    DropOn(to);
}

void MainWindowTest::ChooseFromGameMenu(Qt::Key accessKey)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(window.windowHandle(), accessKey);
}

void MainWindowTest::NewBoard(int16 width, int16 height, int16 gap)
{
    game().settings.MaxPinWidth = width;
    game().settings.MaxPinHeight = height;
    game().settings.PinMg = gap;
    ASSERT_TRUE(game().Start());
}

std::string MainWindowTest::BoardText() const
{
    return testing::BoardText(pin(), window.game().settings.MaxPinWidth, icons());
}

std::string MainWindowTest::TakeBack() const
{
    const GameFields& f = fields();
    return Str16(f.UndoFrom) + " " + Str16(f.UndoTo) + " " + Str16(f.UndoMid)
           + (menuUndo()->isEnabled() ? " enabled" : " disabled");
}

} // namespace kobant::gui
