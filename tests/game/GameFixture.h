// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game on the display-free window, with boards written and read in the
// tests' board letters (tests/support/BoardText.h), blanks ignored when laid:
// the cells' states on their own, and the pictures on their own.

#include "game/Game.h"
#include "OutcomePrinter.h"
#include "tests/support/BoardText.h"
#include "tests/support/FakeMainForm.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace kobant {

inline void PrintTo(CellTag tag, std::ostream* out) { *out << '"' << TagText(tag) << '"'; }

} // namespace kobant

namespace kobant::testing {

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(float twipsPerPixel = 15) : form(twipsPerPixel), game(form) {}

    // Starts a new game on a board of that size, the other settings as they are.
    void StartBoard(int width, int height);

    // Sets every cell's tag and the picture that goes with it at rest.
    void Lay(std::string_view cells);
    // One row a word, separated by blanks.
    std::string Tags();
    std::string Pictures();

    // The mouse as the toolkit reports it: left button, no modifier.
    void PickUp(int cell);
    void DropOn(int cell);
    // A pick-up and a drop: a jump when the drop is legal.
    void Play(int from, int to);

    const Cell& cell(int index) { return form.pin()[static_cast<int16>(index)]; }
    int Cells() { return form.pin().UBound(); }

    FakeMainForm form;
    Game game;

private:
    std::string Row(char (GameTest::*describe)(const Cell&) const);
    char TagChar(const Cell& c) const;
    char PictureChar(const Cell& c) const;
};

} // namespace kobant::testing
