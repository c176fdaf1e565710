// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence a screen reader is told for each outcome, cells named by
// their places on a board five cells wide.

#include "game/StepWords.h"
#include "game/BoardWords.h"
#include "OutcomePrinter.h"

#include <gtest/gtest.h>

#include <string>

namespace kobant::testing {
namespace {

std::string PlaceOnFiveWide(int16 index) { return BoardWords::CellPlace((index - 1) / 5 + 1, (index - 1) % 5 + 1); }

struct Told {
    const char* name;
    Outcome what;
    const char* sentence;
};

class StepWordsTest : public ::testing::TestWithParam<Told> {};

TEST_P(StepWordsTest, EachOutcomeIsToldInItsSentence)
{
    EXPECT_EQ(StepWords::Of(GetParam().what, PlaceOnFiveWide), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StepWordsTest,
    ::testing::Values(
        Told{"PickedUp", outcome::PickedUp{13}, "行 3 列 3 のピンを持ち上げました"},
        Told{"Jumped", outcome::Jumped{13, 8, 3}, "行 1 列 3 に着地しました。行 2 列 3 のピンを取りました"},
        Told{"Refused", outcome::Refused{14, 12}, "行 3 列 4 には着地できません。ピンを 行 3 列 2 に戻しました"},
        Told{"DroppedOnItsOwnCell", outcome::Refused{12, 12}, "ピンを 行 3 列 2 に戻しました"},
        Told{"PutBack", outcome::PutBack{3}, "ピンを 行 1 列 3 に戻しました"},
        Told{"TakenBack", outcome::TakenBack{13, 8, 3},
             "一手もどしました。行 1 列 3 のピンを 行 3 列 3 に戻し、行 2 列 3 にピンを戻しました"},
        Told{"NewBoard", outcome::NewBoard{4, 5, 7}, "新しいゲームを始めました。4 行 5 列、穴は 行 2 列 2"},
        Told{"EndedSaysItInItsMessage", outcome::Ended{1, "おめでとうございます"}, ""}),
    [](const ::testing::TestParamInfo<Told>& info) { return std::string(info.param.name); });

TEST(BoardWordsTest, TheBoardAndItsCellsAreNamedByRowThenColumn)
{
    EXPECT_EQ(BoardWords::Size(180, 3), "180 行 3 列");
    EXPECT_EQ(BoardWords::CellPlace(12, 180), "行 12 列 180");
}

} // namespace
} // namespace kobant::testing
