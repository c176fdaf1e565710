// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the player's places lie in the main window, and what the board has
// under a point: worked out from the cells' own positions, not asked of the
// board widget.

#include "MonkeyEvent.h"

#include <QPoint>

namespace kobant {
class frmMain;
}

namespace kobant::monkey {

struct PointerTarget {
    QPoint point;         // in the window's coordinates
    bool onBoard = false; // over the board's visible part
    int cell = 0;         // the visible cell there, 0 for none
    model::Area area = model::Area::Elsewhere;
};

PointerTarget Resolve(const frmMain& window, const Place& place);
PointerTarget At(const frmMain& window, QPoint point);

} // namespace kobant::monkey
