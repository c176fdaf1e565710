// SPDX-License-Identifier: GPL-3.0-or-later
// Which drags the compositor took away: those whose window was active at
// some time in the drag and is no longer, and no other.

#include "toolkit/qt/desktop/WaylandDragLoss.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace kobant {
namespace {

// What the window system says along a drag, one letter a step:
//   B a drag begins in an active window, b in an inactive one;
//   A the drag is asked after while the window is active, a while it is not.
struct Drag {
    std::string_view name;
    std::string_view steps;
    bool taken; // what the last step is answered
};

std::ostream& operator<<(std::ostream& out, const Drag& drag) { return out << drag.name; }

class WaylandDragLossTest : public ::testing::TestWithParam<Drag> {};

TEST_P(WaylandDragLossTest, TakenOnlyFromAWindowThatWasActiveInTheDrag)
{
    WaylandDragLoss loss;
    bool taken = false;
    for (const char step : GetParam().steps) {
        switch (step) {
        case 'B': loss.DragBegun(true); break;
        case 'b': loss.DragBegun(false); break;
        case 'A': taken = loss.Taken(true); break;
        case 'a': taken = loss.Taken(false); break;
        default: FAIL() << "no step " << step;
        }
    }
    EXPECT_EQ(taken, GetParam().taken);
}

const Drag drags[] = {
    {"KeptActiveToTheEnd", "BAA", false},
    {"DeactivatedMidDrag", "BAa", true},
    {"DeactivatedBeforeFirstAsked", "Ba", true},
    {"PressedOnAWindowNotYetActive", "ba", false},
    {"ActivatedLateThenDeactivated", "baAa", true},
    {"ActiveAgainAfterTheTake", "BaA", false},
    {"ANewDragForgetsTheTakenOne", "Baba", false},
    {"ANewDragInAnActiveWindowIsWatchedAgain", "BabBa", true},
};

INSTANTIATE_TEST_SUITE_P(Drags, WaylandDragLossTest, ::testing::ValuesIn(drags),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kobant
