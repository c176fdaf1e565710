// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number reading and conversion as the forms toolkit does them.

#include "Int16.h"

#include <string>
#include <string_view>

namespace kobant {

// The decimal number at the start of the text, blanks ignored; 0 when none.
double Val(std::string_view text);

// Nearest 16-bit integer, halves to even; throws Overflow16 outside the range.
int16 CInt16(double value);

// Largest 16-bit integer not above the value; throws Overflow16 outside the range.
int16 Floor16(double value);

// Plain decimal digits, a minus sign before a negative value.
std::string Str16(int value);

} // namespace kobant
