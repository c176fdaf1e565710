#include "JumpRules.h"

namespace kobant {

int16 CanJump(const ImageArray& pin, int16 pinMgTwips, int16 cell, int16 offset, int16 rowStep)
{
    const int16 landing = Add16(cell, offset);
    if (landing < 1 || landing > pin.UBound())
        return 0;
    const int16 over = Add16(cell, static_cast<int16>(offset / 2));  // offsets are even
    const Cell& source = pin[cell];
    const Cell& jumped = pin[over];
    const Cell& target = pin[landing];
    if (!source.Visible || !jumped.Visible || !target.Visible)
        return 0;
    // Index arithmetic wraps at the row ends; the landing cell must really lie
    // rowStep rows below the source.
    const float expectedTop = source.Top + static_cast<float>(rowStep) * source.Height
                              + static_cast<float>(Mul16(rowStep, pinMgTwips));
    if (target.Top != expectedTop)
        return 0;
    if (jumped.Tag == CellTag::Non)
        return 0;
    if (target.Tag != CellTag::Non)
        return 0;
    return 1;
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
        if (pin[index].Tag == CellTag::Ok) {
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
        if (pin[index].Tag == CellTag::Non)
            continue;
        int16 legal = 0;
        for (const Jump& jump : jumps)
            legal = Add16(legal, CanJump(pin, pinMgTwips, index, jump.offset, jump.rowStep));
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
