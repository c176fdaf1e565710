// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <stdexcept>

namespace kobant::testing {

void GameTest::StartBoard(int width, int height)
{
    game.settings.MaxPinWidth = static_cast<int16>(width);
    game.settings.MaxPinHeight = static_cast<int16>(height);
    if (!game.Start())
        throw std::invalid_argument("board refused");
}

void GameTest::Lay(std::string_view cells)
{
    ImageArray& pin = form.pin();
    int16 index = 0;
    for (char c : cells) {
        if (c == ' ')
            continue;
        ++index;
        if (index > pin.UBound())
            throw std::invalid_argument("more cells than the board has");
        const bool peg = c == letter::Peg;
        pin.SetTag(index, peg ? CellTag::Set : c == letter::Landing ? CellTag::Ok : CellTag::Non);
        pin.SetPicture(index, peg ? &form.pinPicture : &form.nonPicture);
    }
    if (index != pin.UBound())
        throw std::invalid_argument("fewer cells than the board has");
}

// Read through the same member pointer as PictureChar, so not static.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
char GameTest::TagChar(const Cell& c) const { return TagLetter(c.Tag); }

char GameTest::PictureChar(const Cell& c) const { return PictureLetter(PictureShown(c.picture, form.Pictures())); }

std::string GameTest::Row(char (GameTest::*describe)(const Cell&) const)
{
    return BoardText(game.settings.MaxPinWidth, Cells(), [&](int i) { return (this->*describe)(cell(i)); });
}

std::string GameTest::Tags() { return Row(&GameTest::TagChar); }
std::string GameTest::Pictures() { return Row(&GameTest::PictureChar); }

void GameTest::PickUp(int cell) { game.pin_MouseDown(static_cast<int16>(cell), 1, 0, 100, 100); }
void GameTest::DropOn(int cell) { game.pin_DragDrop(static_cast<int16>(cell), 100, 100); }

void GameTest::Play(int from, int to)
{
    PickUp(from);
    DropOn(to);
}

} // namespace kobant::testing
