// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: after a jump that leaves no jump on the board.

#include "Game.h"
#include "GameEndMessage.h"

namespace kobant {

void Game::EndGame(const outcome::Jumped& lastJump)
{
    form_.dTimer().SetEnabled(false);
    form_.CntTimer().SetEnabled(false);
    ImageArray& pin = form_.pin();
    int16 pegs = 0;
    const int n = pin.UBound();
    for (int j = 1; j <= n; ++j) {
        const auto index = static_cast<int16>(j);
        const bool visible = pin[index].Visible;
        if (pin[index].Tag == CellTag::Set && visible)
            pegs = Add16(pegs, 1);
        pin.SetEnabled(index, false);
    }
    const std::string seconds = form_.lblTime().Caption();
    form_.Report(lastJump);
    form_.Report(outcome::Ended{pegs, GameEndMessage(pegs, seconds)});
    fields_.UndoTo = 0;
    fields_.UndoFrom = 0;
    fields_.UndoMid = 0;
    form_.menuUndo().SetEnabled(false);
}

} // namespace kobant
