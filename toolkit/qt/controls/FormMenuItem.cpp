// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMenuItem.h"

#include <QAction>

namespace kobant {

void FormMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

bool FormMenuItem::Enabled() const { return action_->isEnabled(); }

} // namespace kobant
