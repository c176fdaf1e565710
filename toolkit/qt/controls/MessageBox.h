// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's message box: modal, one OK button, titled with the
// application title. Tests replace it so that nothing waits on a person.

#include "toolkit/Int16.h"
#include "toolkit/MessageBoxStyles.h"

#include <functional>
#include <string>

class QWidget;

namespace kobant {

inline constexpr const char* ApplicationTitle = "KOBANT";

using MessageBoxHook = std::function<void(const std::string& text, int16 style)>;

// An empty hook restores the real box.
void SetMessageBoxHook(MessageBoxHook hook);

void MsgBox(QWidget* parent, const std::string& text, int16 style);

} // namespace kobant
