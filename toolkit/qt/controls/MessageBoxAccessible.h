// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box's text, for screen readers, is the alert's description only.
// Orca 48 and later read an alert's description and leave out a label that
// is focusable or has fewer than three space-split words, as a Japanese
// text has; Orca 43 reads a loose label and then the description too. So the
// label that shows the text tells readers it is a paragraph, which none of
// them gathers as a loose label.

namespace kobant {

// Before a box is made: its label tells readers of itself as it is made.
void KeepMessageTextLabelsFromReaders();

} // namespace kobant
