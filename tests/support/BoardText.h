// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way every test writes a board: one letter a cell in index order,
// rows parted by blanks. The end-to-end tests read the screen into the same
// letters.
//   o a peg
//   . a hole
//   * a hole the lifted peg may land in
//   ^ such a hole shown raised, the peg carried over it
//   @ the sunken hole a peg was lifted from
//   ? anything else, such as a cell whose picture its state does not have

#include "game/CellTag.h"
#include "game/MainForm.h"
#include "toolkit/ImageArray.h"

#include <string>

namespace kobant::testing {

namespace letter {
inline constexpr char Peg = 'o';
inline constexpr char Hole = '.';
inline constexpr char Landing = '*';
inline constexpr char Raised = '^';
inline constexpr char Lifted = '@';
inline constexpr char Astray = '?';
} // namespace letter

// Which of the program's pictures a cell shows.
enum class Shows { Peg, Hole, Raised, Sunken, Other };

// The cell's state alone.
inline char TagLetter(CellTag tag)
{
    switch (tag) {
    case CellTag::Set: return letter::Peg;
    case CellTag::Non: return letter::Hole;
    case CellTag::Ok: return letter::Landing;
    case CellTag::Blank: break;
    }
    return letter::Astray;
}

// The cell's picture alone, as a player sees it.
inline char PictureLetter(Shows shows)
{
    switch (shows) {
    case Shows::Peg: return letter::Peg;
    case Shows::Hole: return letter::Hole;
    case Shows::Raised: return letter::Raised;
    case Shows::Sunken: return letter::Lifted;
    case Shows::Other: break;
    }
    return letter::Astray;
}

// State and picture together: a state shown with a picture it never has is
// astray, so a test cannot pass on the state while the player sees another.
inline char CellLetter(CellTag tag, Shows shows)
{
    switch (tag) {
    case CellTag::Set:
        return shows == Shows::Peg ? letter::Peg : shows == Shows::Sunken ? letter::Lifted : letter::Astray;
    case CellTag::Non: return shows == Shows::Hole ? letter::Hole : letter::Astray;
    case CellTag::Ok:
        return shows == Shows::Hole ? letter::Landing : shows == Shows::Raised ? letter::Raised : letter::Astray;
    case CellTag::Blank: break;
    }
    return letter::Astray;
}

// Cells 1 ... count, width a row; letterOf(i) writes cell i.
template <typename LetterOf>
std::string BoardText(int width, int count, LetterOf letterOf)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += letterOf(i);
        if (width > 0 && i % width == 0 && i < count)
            text += ' ';
    }
    return text;
}

inline Shows PictureShown(const Picture* picture, const CellPictures& pictures)
{
    return picture == pictures.pinIcon      ? Shows::Peg
           : picture == pictures.nonIcon    ? Shows::Hole
           : picture == pictures.okIcon     ? Shows::Raised
           : picture == pictures.curPinIcon ? Shows::Sunken
                                            : Shows::Other;
}

// Every cell of a board, state and picture together.
inline std::string BoardText(const ImageArray& cells, int width, const CellPictures& pictures)
{
    return BoardText(width, cells.UBound(), [&](int i) {
        const Cell& cell = cells[static_cast<int16>(i)];
        return CellLetter(cell.Tag, PictureShown(cell.picture, pictures));
    });
}

} // namespace kobant::testing
