// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hidden picture box: it owns one picture that cells show by reference.

#include "toolkit/Picture.h"

#include <QPixmap>
#include <QString>

namespace kobant {

class PictureHolder {
public:
    explicit PictureHolder(const QString& resource);
    PictureHolder(const PictureHolder&) = delete;
    PictureHolder& operator=(const PictureHolder&) = delete;

    const Picture* picture() const { return &picture_; }
    const QPixmap& pixmap() const { return pixmap_; }

    static const QPixmap& PixmapOf(const Picture& picture)
    {
        return *static_cast<const QPixmap*>(picture.native);
    }

private:
    QPixmap pixmap_;
    Picture picture_;
};

} // namespace kobant
