// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways text reaches one of the dialog's number boxes.

#include "toolkit/qt/controls/FormTextBox.h"

#include <QString>

namespace kobant::hostile {

enum class Route {
    Typed,       // key by key, into the box with its text selected
    MenuPaste,   // the clipboard, pasted as the box's context menu does
    CtrlV,       // the clipboard, pasted with Ctrl+V
    SetByProgram, // set whole, as another program (an input method, say) may
};

const char* RouteName(Route route);

// Focuses the box (which selects its text) and gives it the text by the route.
void Enter(FormTextBox& box, const QString& text, Route route);

} // namespace kobant::hostile
