// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "tests/support/BoardText.h"
#include "toolkit/qt/controls/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <sstream>
#include <utility>

namespace kobant::hostile {

SettingsFixture::SettingsFixture()
{
    SetMessageBoxHook([this](const std::string& text, int16 style) { messages.push_back({text, style}); });
    window.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
}

SettingsFixture::~SettingsFixture() { SetMessageBoxHook({}); }

void SettingsFixture::InDialog(const std::function<void(frmOption&)>& work)
{
    bool opened = false;
    QMetaObject::invokeMethod(
        &window,
        [&] {
            auto* dialog = qobject_cast<frmOption*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            // The offscreen platform activates the first window late; focus
            // (and so the boxes' select-on-focus) follows activation.
            dialog->activateWindow();
            QCoreApplication::processEvents();  // the platform reports the activation in an event
            EXPECT_TRUE(dialog->isActiveWindow()) << "the dialog never became active";
            work(*dialog);
            if (dialog->isVisible())
                dialog->btnCancel_Click();
        },
        Qt::QueuedConnection);
    std::as_const(window).menuOption()->trigger();
    if (!opened)
        QCoreApplication::processEvents();  // the work must not outlive this call
    ASSERT_TRUE(opened) << "the settings command opened no dialog";
    QCoreApplication::processEvents();  // layouts follow a new board
}

QPoint SettingsFixture::At(int cell) const
{
    return window.board()->mapTo(&window, window.board()->CellRect(static_cast<int16>(cell)).center());
}

bool SettingsFixture::CellVisible(int cell) const
{
    const QRect rect = window.board()->CellRect(static_cast<int16>(cell));
    return window.board()->visibleRegion().boundingRect().contains(rect);
}

void SettingsFixture::PlayALittle()
{
    window.game().settings = Settings{};
    window.menuStart()->trigger();
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, At(3));
    QTest::mouseMove(window.windowHandle(), At(1));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, At(1));
    for (int i = 0; i < 3; ++i)
        window.game().CntTimer_Timer();
    ASSERT_EQ(State().board.substr(0, 5), "o..oo") << DescribeState(State());
}

GameState SettingsFixture::State() const
{
    GameState state;
    state.board = kobant::testing::BoardText(window.pin(), window.game().settings.MaxPinWidth, window.Pictures());
    const GameFields& f = window.game().fields();
    state.undoFrom = f.UndoFrom;
    state.undoMid = f.UndoMid;
    state.undoTo = f.UndoTo;
    state.undoEnabled = window.menuUndo().action()->isEnabled();
    state.seconds = window.lblTime().label()->text().toStdString();
    state.settings = window.game().settings;
    return state;
}

void SettingsFixture::ExpectTheBoardPlays()
{
    const Settings& s = window.game().settings;
    const int width = s.MaxPinWidth, height = s.MaxPinHeight;
    // The hole is cell 1: a peg two cells away along the first row or column jumps into it.
    const int from = width >= 3 ? 3 : height >= 3 ? 2 * width + 1 : 0;
    const int over = width >= 3 ? 2 : width + 1;
    const int picked = from != 0 ? from : std::min(2, width * height);
    if (picked < 2)
        return;  // a single cell: the hole, no peg to pick up
    QWindow* handle = window.windowHandle();
    if (!CellVisible(picked))
        window.boardScroller()->ensureVisible(window.board()->CellRect(static_cast<int16>(picked)).center().x(),
                                              window.board()->CellRect(static_cast<int16>(picked)).center().y());
    QTest::mousePress(handle, Qt::LeftButton, {}, At(picked));
    EXPECT_EQ(window.pin()[static_cast<int16>(picked)].picture, window.Pictures().curPinIcon)
        << "the peg on cell " << picked << " was not picked up";
    EXPECT_TRUE(window.dTimer().Enabled());
    if (from == 0) {
        QTest::mouseRelease(handle, Qt::LeftButton, {}, At(picked));
        EXPECT_EQ(window.pin()[static_cast<int16>(picked)].picture, window.Pictures().pinIcon);
        return;  // no board of at most 2 x 2 has a jump
    }
    EXPECT_EQ(window.pin()[1].Tag, CellTag::Ok);
    if (CellVisible(1)) {
        QTest::mouseMove(handle, At(1));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, At(1));
    } else {
        // Cells further apart than the screen: the drop as the board would raise it.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-10, -10));
        if (window.dTimer().Enabled())
            window.game().dTimer_Timer();
        window.game().pin_MouseDown(static_cast<int16>(from), 1, 0, 0, 0);
        window.game().pin_DragDrop(1, 0, 0);
    }
    EXPECT_EQ(window.pin()[1].Tag, CellTag::Set) << "no peg landed on cell 1";
    EXPECT_EQ(window.pin()[static_cast<int16>(over)].Tag, CellTag::Non) << "the jumped peg is still there";
    EXPECT_EQ(window.pin()[static_cast<int16>(from)].Tag, CellTag::Non);
    EXPECT_EQ(window.game().fields().UndoTo, 1);
}

std::string DescribeState(const GameState& s)
{
    std::ostringstream out;
    out << s.settings.MaxPinWidth << " x " << s.settings.MaxPinHeight << " gap " << s.settings.PinMg << " border "
        << s.settings.PinBorder << " rnd " << s.settings.StartRndFlag << "; record " << s.undoFrom << " " << s.undoMid
        << " " << s.undoTo << (s.undoEnabled ? " (enabled)" : " (disabled)") << "; " << s.seconds << " s; board "
        << (s.board.size() > 80 ? s.board.substr(0, 80) + "..." : s.board);
    return out.str();
}

} // namespace kobant::hostile
