// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the message that closes a game.

#include "game/GameEndMessage.h"

#include <gtest/gtest.h>

namespace kobant::testing {
namespace {

TEST(GameEndMessageTest, ASinglePegIsCongratulated)
{
    EXPECT_EQ(GameEndMessage(1, "42"), "おめでとうございます\r\n\r\n残り : \t1個\r\n時間 : \t42秒");
}

TEST(GameEndMessageTest, AnyOtherCountIsStuck)
{
    EXPECT_EQ(GameEndMessage(3, "105"), "手詰まり\r\n\r\n残り : \t3個\r\n時間 : \t105秒");
    EXPECT_EQ(GameEndMessage(0, "0"), "手詰まり\r\n\r\n残り : \t0個\r\n時間 : \t0秒");
    EXPECT_EQ(GameEndMessage(32766, "32767"), "手詰まり\r\n\r\n残り : \t32766個\r\n時間 : \t32767秒");
}

TEST(GameEndMessageTest, TheSecondsAreTheCaptionExactlyAsRead)
{
    EXPECT_EQ(GameEndMessage(2, " 7x"), "手詰まり\r\n\r\n残り : \t2個\r\n時間 : \t 7x秒");
    EXPECT_EQ(GameEndMessage(2, ""), "手詰まり\r\n\r\n残り : \t2個\r\n時間 : \t秒");
}

} // namespace
} // namespace kobant::testing
