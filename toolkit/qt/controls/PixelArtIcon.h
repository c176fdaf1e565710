// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon for pixel art. At any size, and on a scaled screen, it is drawn
// from its pictures by repeating pixels, never by smoothing them.

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace kobant {

// pictures: one picture at one or more sizes; the largest that divides the
// size asked for is used, so 16 and 32 give a 16 of its own and a 64 from 32.
QIcon PixelArtIcon(const QList<QPixmap>& pictures);

} // namespace kobant
