// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games with the keys alone: the arrow keys move a cell cursor, Space
// or Enter picks up the peg under it and drops it on the cursor's cell,
// Escape puts it back. The keys raise the cells' own events, so the rules
// run as for the mouse.

#include "CaseNames.h"
#include "MainWindowFixture.h"
#include "ModalSettings.h"
#include "tests/support/SolvedGame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollArea>

#include <functional>
#include <utility>
#include <vector>

namespace kobant::gui {
namespace {

// Counts every mouse event the application handles.
class MouseEventCounter : public QObject {
public:
    MouseEventCounter() { qApp->installEventFilter(this); }
    ~MouseEventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick: ++count; break;
        default: break;
        }
        return false;
    }
};

class KeyboardPlayTest : public MainWindowTest {
public:
    void Key(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    int16 Cursor() const { return window.board()->Cursor().Index(); }

    // Arrow keys only, along the row first, then the column.
    void MoveCursorTo(int16 index)
    {
        const int width = window.game().settings.MaxPinWidth;
        const int row = (index - 1) / width, column = (index - 1) % width;
        for (int guard = 0; (Cursor() - 1) % width != column && guard < width; ++guard)
            Key((Cursor() - 1) % width < column ? Qt::Key_Right : Qt::Key_Left);
        for (int guard = 0; (Cursor() - 1) / width != row && guard < 1000; ++guard)
            Key((Cursor() - 1) / width < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(Cursor(), index);
    }
    void PickUpByKeys(int16 index)
    {
        MoveCursorTo(index);
        Key(Qt::Key_Space);
    }
    // The drag watch ticks while the peg is held, as it does every millisecond.
    void JumpByKeys(int16 from, int16 to, Qt::Key drop = Qt::Key_Return)
    {
        PickUpByKeys(from);
        game().dTimer_Timer();
        MoveCursorTo(to);
        game().dTimer_Timer();
        Key(drop);
    }
    frmMain& Window() { return window; }
    WindowMouse& Mouse() { return mouse; }
    using MainWindowTest::CellPoint;
    using MainWindowTest::ChooseFromGameMenu;
};

TEST_F(KeyboardPlayTest, TheBoardHasTheKeysFromTheStartAndTheCursorStartsOnCellOne)
{
    EXPECT_EQ(QApplication::focusWidget(), window.board());
    EXPECT_FALSE(window.btnStart()->hasFocus()) << "no focus frame on the start button at start";
    EXPECT_EQ(Cursor(), 1);
    EXPECT_FALSE(window.board()->Cursor().Shown()) << "drawn only once the keys are used";
    Key(Qt::Key_Right);
    EXPECT_TRUE(window.board()->Cursor().Shown());
    EXPECT_EQ(Cursor(), 2);
}

TEST_F(KeyboardPlayTest, WholeGameByKeysAloneEndsInCongratulations)
{
    MouseEventCounter mice;
    const Qt::Key drops[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    int move = 0;
    for (const auto& [from, to] : testing::SolvedGame5x5) {
        PickUpByKeys(from);
        game().dTimer_Timer();
        ASSERT_EQ(pin()[from].picture, icons().curPinIcon) << "cell " << from << " lifted";
        ASSERT_TRUE(window.dTimer().Enabled()) << "the drag watch leaves a peg the keys hold";
        MoveCursorTo(to);
        if (move == 0) {
            EXPECT_EQ(BoardText(), "^o@oo ooooo ooooo ooooo ooooo") << "the raised frame over the landing hole";
        }
        game().dTimer_Timer();
        Key(drops[move++ % 3]);
        ASSERT_EQ(pin()[to].Tag, CellTag::Set) << "jump " << from << " -> " << to;
    }
    EXPECT_EQ(mice.count, 0) << "a mouse event was sent";
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text.substr(0, std::string("おめでとうございます").size()), "おめでとうございます");
    EXPECT_NE(messages.shown[0].text.find("残り : \t1個"), std::string::npos);
    EXPECT_FALSE(window.CntTimer().Enabled());
}

TEST_F(KeyboardPlayTest, StuckGameByKeysEndsInStuck)
{
    const std::vector<std::pair<int16, int16>> stuck{{3, 1},  {11, 3}, {14, 2},  {17, 7},
                                                     {3, 11}, {15, 3}, {23, 15}, {13, 23}};
    for (const auto& [from, to] : stuck)
        JumpByKeys(from, to, Qt::Key_Enter);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text.substr(0, std::string("手詰まり").size()), "手詰まり");
    EXPECT_NE(messages.shown[0].text.find("残り : \t16個"), std::string::npos);
    // A finished game lifts no peg.
    PickUpByKeys(23);
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_EQ(pin()[23].picture, icons().pinIcon);
}

TEST_F(KeyboardPlayTest, SpaceOnAHoleDoesNothing)
{
    Key(Qt::Key_Space);
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_FALSE(window.CntTimer().Enabled());
}

TEST_F(KeyboardPlayTest, ADropAnywhereButALandingHolePutsThePegBack)
{
    PickUpByKeys(13);
    MoveCursorTo(3);  // a hole it cannot jump to: none here, 3 is a peg
    Key(Qt::Key_Space);
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(window.dTimer().Enabled());
    EXPECT_TRUE(window.CntTimer().Enabled()) << "the clock runs from the first pick-up";
    PickUpByKeys(13);
    Key(Qt::Key_Space);  // on itself
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
}

struct PutBackCase {
    const char* name;
    std::function<void(KeyboardPlayTest&)> interrupt;
    const char* board;  // once the peg of 13 is back
};

class KeyboardHoldPutBackTest : public KeyboardPlayTest, public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(KeyboardHoldPutBackTest, PutsThePegBackFirst)
{
    PickUpByKeys(13);
    MoveCursorTo(1);
    ASSERT_EQ(BoardText(), "^oooo ooooo oo@oo ooooo ooooo");
    GetParam().interrupt(*this);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), GetParam().board);
    EXPECT_FALSE(window.board()->DraggingByKeys());
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardPlay, KeyboardHoldPutBackTest,
    ::testing::Values(
        // As a release off the board: at the drag watch's next tick.
        PutBackCase{"Escape", [](KeyboardPlayTest& t) { t.Key(Qt::Key_Escape); }, ".oooo ooooo ooooo ooooo ooooo"},
        PutBackCase{"SettingsDialog",
                    [](KeyboardPlayTest& t) {
                        ASSERT_TRUE(ActOnModalSettings([&t] { t.ChooseFromGameMenu(Qt::Key_O); },
                                                       [](frmOption& shown) { shown.btnCancel()->click(); }));
                    },
                    ".oooo ooooo ooooo ooooo ooooo"},
        PutBackCase{"StartCommand", [](KeyboardPlayTest& t) { t.ChooseFromGameMenu(Qt::Key_S); },
                    ".oooo ooooo ooooo ooooo ooooo"},
        // The press lifts its own peg, once the held one is back.
        PutBackCase{"MousePressOnAnotherPeg",
                    [](KeyboardPlayTest& t) {
                        const QPoint at = t.CellPoint(3);
                        t.Mouse().Press(at);
                    },
                    "*o@oo ooooo ooooo ooooo ooooo"}),
    ByCaseName());

TEST_F(KeyboardPlayTest, TakeBackWhileTheKeysHoldAPegPutsItBackFirst)
{
    JumpByKeys(3, 1);
    PickUpByKeys(13);
    MoveCursorTo(3);
    ASSERT_EQ(BoardText(), "o.^oo ooooo oo@oo ooooo ooooo");
    ChooseFromGameMenu(Qt::Key_U);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_FALSE(window.dTimer().Enabled());
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhileTheMouseCarriesAPeg)
{
    PickUp(13);
    mouse.Move(CellPoint(1));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down, Qt::Key_Escape}) {
        Key(key);
        EXPECT_EQ(BoardText(), "^oooo ooooo oo@oo ooooo ooooo") << "key " << key;
        EXPECT_FALSE(window.board()->Cursor().Shown()) << "key " << key;
    }
    DropOn(1);
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
}

TEST_F(KeyboardPlayTest, EscapeBeforeAnyPickUpDoesNothing)
{
    Key(Qt::Key_Escape);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
}

struct EdgeCase {
    const char* name;
    int16 from;
    Qt::Key key;
    int16 to;
};

class CursorEdgeTest : public KeyboardPlayTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CursorEdgeTest, StepsOneCellAndStopsAtTheEdges)
{
    MoveCursorTo(GetParam().from);
    Key(GetParam().key);
    EXPECT_EQ(Cursor(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(KeyboardPlay, CursorEdgeTest,
                         ::testing::Values(EdgeCase{"UpFromTheTopRow", 3, Qt::Key_Up, 3},
                                           EdgeCase{"LeftFromTheLeftColumn", 11, Qt::Key_Left, 11},
                                           EdgeCase{"RightFromTheRightColumnDoesNotWrap", 10, Qt::Key_Right, 10},
                                           EdgeCase{"DownFromTheBottomRow", 22, Qt::Key_Down, 22},
                                           EdgeCase{"LeftFromTheMiddle", 13, Qt::Key_Left, 12},
                                           EdgeCase{"RightFromTheMiddle", 13, Qt::Key_Right, 14},
                                           EdgeCase{"UpFromTheMiddle", 13, Qt::Key_Up, 8},
                                           EdgeCase{"DownFromTheMiddle", 13, Qt::Key_Down, 18}),
                         ByCaseName());

TEST_F(KeyboardPlayTest, CursorIsDrawnAroundItsCellAndAMousePressHidesIt)
{
    const auto framed = [this](int16 index) {
        const QImage shot = window.board()->grab().toImage();
        const QRect cell = window.board()->CellRect(index);
        const QColor highlight = window.board()->palette().color(QPalette::Highlight);
        // The frame lies in the gap, around the cell, on all four sides.
        return shot.pixelColor(cell.center().x(), cell.top() - 2) == highlight
               && shot.pixelColor(cell.center().x(), cell.bottom() + 2) == highlight
               && shot.pixelColor(cell.left() - 2, cell.center().y()) == highlight
               && shot.pixelColor(cell.right() + 2, cell.center().y()) == highlight;
    };
    EXPECT_FALSE(framed(1));
    Key(Qt::Key_Down);
    EXPECT_TRUE(framed(6));
    EXPECT_FALSE(framed(1));
    mouse.Click(CellPoint(25));
    EXPECT_FALSE(window.board()->Cursor().Shown());
    EXPECT_FALSE(framed(6));
    Key(Qt::Key_Right);
    EXPECT_TRUE(framed(7));
}

TEST_F(KeyboardPlayTest, ANewGameKeepsTheCursorsRowAndColumn)
{
    MoveCursorTo(13);  // row 3, column 3
    window.menuStart()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Cursor(), 13);
    NewBoard(7, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cursor(), 17) << "row 3, column 3 of 7 x 3";
    NewBoard(2, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cursor(), 4) << "the nearest row and column of 2 x 2";
    Key(Qt::Key_Left);
    EXPECT_EQ(Cursor(), 3);
}

TEST_F(KeyboardPlayTest, TabReachesTheStartButtonAndTheStripPassesTheKeysOn)
{
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.btnStart());
    Key(Qt::Key_Space);  // presses the start button
    EXPECT_EQ(QApplication::focusWidget(), window.frm()) << "the start button hands the focus to the strip";
    Key(Qt::Key_Down);
    EXPECT_EQ(Cursor(), 6);
    PickUpByKeys(11);
    EXPECT_EQ(pin()[11].picture, icons().curPinIcon);
}

TEST_F(KeyboardPlayTest, TheMenuKeysStillChooseCommands)
{
    JumpByKeys(13, 1);
    ASSERT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
    ChooseFromGameMenu(Qt::Key_U);
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(QApplication::focusWidget(), window.board());
}

TEST_F(KeyboardPlayTest, OnABoardThatScrollsTheViewFollowsTheCursor)
{
    NewBoard(60, 60);
    QCoreApplication::processEvents();
    for (int i = 0; i < 59; ++i) {
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
    }
    ASSERT_EQ(Cursor(), 60 * 60);
    const QRect cell = window.board()->CellRect(Cursor());
    EXPECT_TRUE(window.board()->visibleRegion().boundingRect().contains(cell));
}

} // namespace
} // namespace kobant::gui
