// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusModel.h"

namespace kobant::model {

const char* FocusName(Focus focus)
{
    switch (focus) {
    case Focus::Board: return "the board";
    case Focus::Strip: return "the strip";
    case Focus::StartButton: return "the start button";
    }
    return "?";
}

void FocusModel::Tab(bool forward)
{
    // The chain in window order is strip, start button, board; only the
    // start button and the board take Tab.
    switch (focus_) {
    case Focus::Strip: focus_ = forward ? Focus::StartButton : Focus::Board; break;
    case Focus::StartButton: focus_ = Focus::Board; break;
    case Focus::Board: focus_ = Focus::StartButton; break;
    }
}

void FocusModel::Pressed(Area receiver, Area under)
{
    const bool overStrip = under == Area::StartButton || under == Area::Strip;
    switch (receiver) {
    case Area::StartButton:
        // Pressed outside itself, it keeps the focus it has, else its strip takes it.
        if (under == Area::StartButton)
            focus_ = Focus::StartButton;
        else if (focus_ != Focus::StartButton && overStrip)
            focus_ = Focus::Strip;
        break;
    case Area::Strip:
        if (overStrip)
            focus_ = Focus::Strip;
        break;
    case Area::Board: // a picture, not a control: it takes no focus
    case Area::Elsewhere: break;
    }
}

} // namespace kobant::model
