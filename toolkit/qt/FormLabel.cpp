// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormLabel.h"

#include <QLabel>

namespace kobant {

void FormLabel::SetCaption(const std::string& caption)
{
    label_->setText(QString::fromStdString(caption));
    // A label named for screen readers would hide its caption behind the name.
    if (!label_->accessibleName().isEmpty())
        label_->setAccessibleDescription(label_->text());
}

std::string FormLabel::Caption() const { return label_->text().toStdString(); }

} // namespace kobant
