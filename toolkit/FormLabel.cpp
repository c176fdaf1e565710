#include "FormLabel.h"

#include <QLabel>

namespace kobant {

void FormLabel::SetCaption(const std::string& caption) { label_->setText(QString::fromStdString(caption)); }

std::string FormLabel::Caption() const { return label_->text().toStdString(); }

} // namespace kobant
