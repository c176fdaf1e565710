// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu item the game switches on and off.

#include "toolkit/Controls.h"

class QAction;

namespace kobant {

class FormMenuItem : public MenuItem {
public:
    explicit FormMenuItem(QAction* action) : action_(action) {}
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    QAction* action() const { return action_; }

private:
    QAction* action_;
};

} // namespace kobant
