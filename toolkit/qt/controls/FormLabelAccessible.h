// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label for screen readers whose name says what it shows and whose
// description is what it shows now. Its caption changes send no notice: a
// count that ticks every second must not talk over the game.

class QLabel;

namespace kobant {

void DescribeByCaption(QLabel& label);

} // namespace kobant
