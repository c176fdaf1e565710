// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which jumps are legal, and the "ok" marks on the landing cells of the peg
// being dragged. Results follow the toolkit's conventions: CanJump answers
// 1 or 0, CheckNoMove and IsJumpDistance -1 or 0.

#include "CellTag.h"
#include "JumpTable.h"
#include "toolkit/ImageArray.h"

namespace kobant {

int16 CanJump(const ImageArray& pin, int16 pinMgTwips, int16 cell, int16 offset, int16 rowStep);

void MarkJump(ImageArray& pin, int16 pinMgTwips, int16 cell, int16 offset, int16 rowStep);

void ClearOkMarks(ImageArray& pin, const Picture* nonIcon);

int16 CheckNoMove(const ImageArray& pin, int16 W, int16 pinMgTwips);

int16 IsJumpDistance(int16 dragPin, int16 cell, int16 W);

} // namespace kobant
