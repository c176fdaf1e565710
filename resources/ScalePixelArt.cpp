// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture as a square PNG of the given size, scaled by repeating
// pixels: the pictures are pixel art, and smoothing would blur them.
// Usage: kobant_scale_pixel_art PICTURE OUTPUT.png SIZE

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);
    if (picture.isNull() || !isNumber || size <= 0) {
        std::fprintf(stderr, "%s: cannot read %s at size %s\n", argv[0], argv[1], argv[3]);
        return 1;
    }
    const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
