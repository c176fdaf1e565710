// SPDX-License-Identifier: GPL-3.0-or-later
// Games played with the mouse to their end, and what the end leaves behind.

#include "CaseNames.h"
#include "MainWindowFixture.h"
#include "tests/support/SolvedGame.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace kobant::gui {
namespace {

using Jumps = std::vector<std::pair<int16, int16>>;

// The shortest way to a stuck 5 x 5 board: the sixteen pegs of the border
// stay, and every jump between them would cross the empty middle.
const Jumps BorderRing{{3, 1}, {11, 3}, {14, 2}, {17, 7}, {3, 11}, {15, 3}, {23, 15}, {13, 23}};

class GameEndTest : public MainWindowTest {
protected:
    // Plays all but the last jump, which must leave the game running.
    void PlayUpToTheLast(const Jumps& jumps)
    {
        for (std::size_t i = 0; i + 1 < jumps.size(); ++i) {
            Jump(jumps[i].first, jumps[i].second);
            ASSERT_TRUE(messages.shown.empty()) << "ended early, at jump " << i + 1;
            ASSERT_TRUE(menuUndo()->isEnabled()) << "jump " << i + 1 << " was not made";
        }
    }

    void ExpectBoardLocked()
    {
        for (int16 i = 1; i <= pin().UBound(); ++i)
            EXPECT_FALSE(pin()[i].Enabled) << i;
        EXPECT_FALSE(window.CntTimer().Enabled());
        EXPECT_FALSE(window.dTimer().Enabled());
    }
};

TEST_F(GameEndTest, WonGameCongratulatesWithOnePegAndTheSeconds)
{
    const Jumps solved(kobant::testing::SolvedGame5x5.begin(), kobant::testing::SolvedGame5x5.end());
    PlayUpToTheLast(solved);
    bool lockedWhileShown = false;
    messages.whileShown = [this, &lockedWhileShown] {
        lockedWhileShown = !pin()[13].Enabled && !window.CntTimer().Enabled() && !window.dTimer().Enabled();
    };
    Jump(solved.back().first, solved.back().second);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t0秒");
    EXPECT_EQ(messages.shown[0].style, 64);
    EXPECT_TRUE(lockedWhileShown);
    EXPECT_EQ(BoardText(), "..... ..... ..o.. ..... .....");
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    ExpectBoardLocked();
}

TEST_F(GameEndTest, StuckGameReportsThePegsLeftAndTheSecondsShown)
{
    PlayUpToTheLast(BorderRing);
    for (int second = 0; second < 105; ++second)
        game().CntTimer_Timer();
    Jump(BorderRing.back().first, BorderRing.back().second);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "手詰まり\r\n\r\n残り : \t16個\r\n時間 : \t105秒");
    EXPECT_EQ(messages.shown[0].style, 64);
    EXPECT_EQ(BoardText(), "ooooo o...o o...o o...o ooooo");
    EXPECT_EQ(lblTime()->text(), QStringLiteral("105")) << "the clock stops on the count shown";
    ExpectBoardLocked();
}

TEST_F(GameEndTest, AfterTheEndNoCellReacts)
{
    PlayUpToTheLast(BorderRing);
    Jump(BorderRing.back().first, BorderRing.back().second);
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string board = BoardText();
    for (const int16 cell : {1, 3, 25, 13}) {
        PickUp(cell);
        EXPECT_FALSE(window.board()->Dragging()) << cell;
        DropOn(7);
        EXPECT_EQ(BoardText(), board);
    }
    ExpectBoardLocked();
    EXPECT_EQ(TakeBack(), "0 0 0 disabled");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(GameEndTest, NewGameAfterTheEndPlaysAtOnce)
{
    PlayUpToTheLast(BorderRing);
    Jump(BorderRing.back().first, BorderRing.back().second);
    mouse.Click(mouse.Centre(*window.btnStart()));
    EXPECT_EQ(BoardText(), ".oooo ooooo ooooo ooooo ooooo");
    for (int16 i = 1; i <= pin().UBound(); ++i)
        EXPECT_TRUE(pin()[i].Enabled) << i;
    Jump(13, 1);
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
    EXPECT_EQ(messages.shown.size(), 1u);
}

struct SmallBoardCase {
    const char* name;
    int16 width, height;
    int16 from, to;
    const char* message;
};

class SmallBoardEndTest : public GameEndTest, public ::testing::WithParamInterface<SmallBoardCase> {};

TEST_P(SmallBoardEndTest, OneJumpEndsTheGame)
{
    NewBoard(GetParam().width, GetParam().height);
    Jump(GetParam().from, GetParam().to);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, GetParam().message);
    ExpectBoardLocked();
}

INSTANTIATE_TEST_SUITE_P(
    GameEnd, SmallBoardEndTest,
    ::testing::Values(
        SmallBoardCase{"ThreeInARow", 3, 1, 3, 1, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t0秒"},
        SmallBoardCase{"ThreeInAColumn", 1, 3, 3, 1, "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t0秒"},
        SmallBoardCase{"FourInARow", 4, 1, 3, 1, "手詰まり\r\n\r\n残り : \t2個\r\n時間 : \t0秒"}),
    ByCaseName());

TEST_F(GameEndTest, BoardWithoutAnyJumpNeverShowsTheMessage)
{
    NewBoard(2, 2);
    PickUp(4);
    DropOn(1);
    EXPECT_EQ(BoardText(), ".o oo");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(pin()[4].Enabled);
}

} // namespace
} // namespace kobant::gui
