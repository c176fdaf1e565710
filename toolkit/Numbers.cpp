// SPDX-License-Identifier: GPL-3.0-or-later
#include "Numbers.h"

#include <cmath>
#include <cstdlib>

namespace kobant {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int16 CheckedFromWhole(double whole)
{
    if (!(whole >= -32768.0 && whole <= 32767.0))  // also refuses NaN
        throw Overflow16();
    return static_cast<int16>(whole);
}

} // namespace

double Val(std::string_view text)
{
    // Blanks may stand anywhere, even between digits, and are skipped; the
    // number then ends at the first character that cannot continue it.
    std::string number;
    bool digits = false, point = false, exponent = false, exponentDigits = false;
    for (char c : text) {
        if (IsBlank(c))
            continue;
        const bool atStart = number.empty();
        const char last = atStart ? '\0' : number.back();
        if (IsDigit(c)) {
            (exponent ? exponentDigits : digits) = true;
        } else if ((c == '+' || c == '-') && (atStart || last == 'e')) {
        } else if (c == '.' && !point && !exponent) {
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            exponent = true;
            c = 'e';
        } else {
            break;
        }
        number += c;
    }
    if (!digits)
        return 0.0;
    if (exponent && !exponentDigits)
        number.erase(number.find('e'));
    return std::strtod(number.c_str(), nullptr);
}

int16 CInt16(double value)
{
    if (std::isnan(value))
        throw Overflow16();
    // Banker's rounding regardless of the current floating-point mode.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return CheckedFromWhole(whole);
}

int16 Floor16(double value) { return CheckedFromWhole(std::floor(value)); }

std::string Str16(int value) { return std::to_string(value); }

} // namespace kobant
