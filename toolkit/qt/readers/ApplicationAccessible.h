// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application as screen readers name it: by the title its message boxes
// bear, not by the identifier the desktop knows it by.

namespace kobant {

void NameApplicationForReaders();

} // namespace kobant
