// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label whose caption the game writes and reads back. A caption wider
// than the label is narrowed to fit it, never cut. Screen readers find the
// caption as the label's description, read when asked, never announced.

#include "toolkit/Controls.h"

class QLabel;

namespace kobant {

class FormLabel : public Label {
public:
    explicit FormLabel(QLabel* label);
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    QLabel* label() const { return label_; }

private:
    void FitCaption();

    QLabel* label_;
};

} // namespace kobant
