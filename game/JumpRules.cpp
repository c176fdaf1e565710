// SPDX-License-Identifier: GPL-3.0-or-later
#include "JumpRules.h"

#include <cmath>

namespace kobant {
namespace {

// All tests only read, so they run cheapest first; the answer is the same in
// any order once the two bounds hold.
int16 Legal(const ImageArray& pin, int16 pinMgTwips, int16 cell, int16 offset, int16 rowStep)
{
    const int16 landing = Add16(cell, offset);
    if (landing < 1 || landing > pin.UBound())
        return 0;
    // Both bounds hold, so the source, the jumped-over and the landing cell
    // lie within the array; unloaded elements read as hidden.
    const Cell& target = pin.Unchecked(landing);
    if (target.Tag != CellTag::Non || !target.Visible)
        return 0;
    const Cell& jumped = pin.Unchecked(static_cast<int16>(cell + offset / 2));  // offsets are even
    if (jumped.Tag == CellTag::Non || !jumped.Visible)
        return 0;
    const Cell& source = pin.Unchecked(cell);
    if (!source.Visible)
        return 0;
    // Index arithmetic wraps at the row ends; the landing cell must really lie
    // rowStep rows below the source. Where a pixel is a fraction of a twip the
    // sums differ in their last bits; any other row lies a whole row away.
    const float expectedTop = source.Top + static_cast<float>(rowStep) * source.Height
                              + static_cast<float>(Mul16(rowStep, pinMgTwips));
    return std::fabs(target.Top - expectedTop) < 0.5f ? 1 : 0;
}

} // namespace

int16 CanJump(const ImageArray& pin, int16 pinMgTwips, int16 cell, int16 offset, int16 rowStep)
{
    static_cast<void>(pin[cell]);  // a source that is not a cell is a caller's fault: throws
    return Legal(pin, pinMgTwips, cell, offset, rowStep);
}

void MarkJump(ImageArray& pin, int16 pinMgTwips, int16 cell, int16 offset, int16 rowStep)
{
    if (CanJump(pin, pinMgTwips, cell, offset, rowStep) == 1)
        pin.SetTag(Add16(cell, offset), CellTag::Ok);
}

void ClearOkMarks(ImageArray& pin, const Picture* nonIcon)
{
    const int n = pin.UBound();
    for (int i = 1; i <= n; ++i) {
        const auto index = static_cast<int16>(i);
        if (pin.Unchecked(index).Tag == CellTag::Ok) {
            pin.SetTag(index, CellTag::Non);
            pin.SetPicture(index, nonIcon);
        }
    }
}

int16 CheckNoMove(const ImageArray& pin, int16 W, int16 pinMgTwips)
{
    const JumpTable jumps = Jumps(W);
    const int n = pin.UBound();
    for (int i = 1; i <= n; ++i) {
        const auto index = static_cast<int16>(i);
        if (pin.Unchecked(index).Tag == CellTag::Non)
            continue;
        int16 legal = 0;
        for (const Jump& jump : jumps)
            legal = Add16(legal, Legal(pin, pinMgTwips, index, jump.offset, jump.rowStep));
        if (legal != 0)
            return False16;
    }
    return True16;
}

int16 IsJumpDistance(int16 dragPin, int16 cell, int16 W)
{
    const int16 d = Sub16(dragPin, cell);
    // d is the negated offset from the drag source to the cell.
    for (const Jump& jump : Jumps(W))
        if (d == Neg16(jump.offset))
            return True16;
    return False16;
}

} // namespace kobant
