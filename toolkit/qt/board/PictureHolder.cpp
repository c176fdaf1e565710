// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureHolder.h"

#include <stdexcept>

namespace kobant {

PictureHolder::PictureHolder(const QString& resource) : pixmap_(resource)
{
    if (pixmap_.isNull())
        throw std::runtime_error("missing picture " + resource.toStdString());
    picture_.WidthPx = pixmap_.width();
    picture_.HeightPx = pixmap_.height();
    picture_.native = &pixmap_;
}

} // namespace kobant
