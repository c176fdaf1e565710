// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Japanese gothic the design's text is set in, then the nearest faces a
// Linux desktop has, in the order they are tried.

#include <QStringList>

namespace kobant {

QStringList GothicFamilies();

} // namespace kobant
