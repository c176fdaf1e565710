// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEndMessage.h"

#include "toolkit/Numbers.h"

namespace kobant {

std::string GameEndMessage(int16 pegsLeft, const std::string& secondsCaption)
{
    const char* const lineBreak = "\r\n";
    std::string text = pegsLeft == 1 ? "おめでとうございます" : "手詰まり";
    text += lineBreak;
    text += lineBreak;
    text += "残り : \t" + Str16(pegsLeft) + "個";
    text += lineBreak;
    text += "時間 : \t" + secondsCaption + "秒";
    return text;
}

} // namespace kobant
