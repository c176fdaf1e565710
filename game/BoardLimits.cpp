// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardLimits.h"

#include "toolkit/Numbers.h"

namespace kobant {
namespace {

// Whole numbers of twips stay exact in single precision below this.
constexpr double ExactTwips = 16777216.0;

bool FitsExactly(const Settings& s, const LayoutMeasures& m, double gapTwips)
{
    const int border = s.PinBorder == 1 ? 2 : 0;
    const double cellW = (m.cellWidthPx + border) * static_cast<double>(m.twipsPerPixelX);
    const double cellH = (m.cellHeightPx + border) * static_cast<double>(m.twipsPerPixelY);
    const double width = gapTwips + s.MaxPinWidth * (cellW + gapTwips);
    const double height = m.stripTwips + gapTwips + s.MaxPinHeight * (cellH + gapTwips);
    return width < ExactTwips && height < ExactTwips;
}

} // namespace

SettingsFault CheckSettings(const Settings& s, const LayoutMeasures& m)
{
    const long w = s.MaxPinWidth, h = s.MaxPinHeight;
    // The largest index formed is N + 2W + 2 (a jump down and right).
    if (w < 1 || h < 1 || w * h > MaxCells || w * h + 2 * w + 2 > 32767 || !FitsExactly(s, m, 0))
        return SettingsFault::BoardSize;
    if (s.PinMg < 0)
        return SettingsFault::Gap;
    const double gapTwips = static_cast<double>(static_cast<float>(s.PinMg) * m.twipsPerPixelX);
    if (gapTwips >= 32767.5)
        return SettingsFault::Gap;
    // Two rows of gap (a jump's row step) must fit in 16 bits.
    const int16 pinMgTwips = CInt16(gapTwips);
    if (pinMgTwips > 16383 || !FitsExactly(s, m, pinMgTwips))
        return SettingsFault::Gap;
    return SettingsFault::None;
}

} // namespace kobant
