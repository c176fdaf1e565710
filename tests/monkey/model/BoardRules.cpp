// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardRules.h"

#include <cmath>

namespace kobant::model {

int GapTwips(const Settings& settings, const BoardMeasures& measures)
{
    // Single precision as the layout does it; nearbyint rounds halves to even.
    const float twips = static_cast<float>(settings.PinMg) * measures.twipsPerPixelX;
    return static_cast<int>(std::nearbyint(static_cast<double>(twips)));
}

bool Buildable(const Settings& s, const BoardMeasures& m)
{
    const long long w = s.MaxPinWidth, h = s.MaxPinHeight, cells = w * h;
    if (w < 1 || h < 1 || cells > 32766 || cells + 2 * w + 2 > 32767 || s.PinMg < 0)
        return false;
    const double gap = GapTwips(s, m);
    if (gap > 16383)
        return false;
    const int border = s.PinBorder == 1 ? 2 : 0;
    const double cellWidth = (m.cellWidthPx + border) * static_cast<double>(m.twipsPerPixelX);
    const double cellHeight = (m.cellHeightPx + border) * static_cast<double>(m.twipsPerPixelY);
    const double right = gap + static_cast<double>(w) * (cellWidth + gap);
    const double bottom = m.stripTwips + gap + static_cast<double>(h) * (cellHeight + gap);
    const double exact = 16777216.0;  // 2^24
    return right < exact && bottom < exact;
}

std::string GameEndText(int pegsLeft, const std::string& seconds)
{
    return std::string(pegsLeft == 1 ? "おめでとうございます" : "手詰まり") + "\r\n\r\n残り : \t"
           + std::to_string(pegsLeft) + "個\r\n時間 : \t" + seconds + "秒";
}

} // namespace kobant::model
