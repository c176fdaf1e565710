// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a picture as a square PNG of the given size by repeating its pixels
// a whole number of times: the pictures are pixel art, and smoothing, or
// repeating some pixels more often than others, would spoil them.
// With --check it writes nothing and tells whether ICON.png is that drawing.
// Usage: kobant_scale_pixel_art [--check] PICTURE ICON.png SIZE

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Fail(const std::string& why)
{
    std::fprintf(stderr, "kobant_scale_pixel_art: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    if (argc != (check ? 5 : 4)) {
        std::fprintf(stderr, "usage: %s [--check] PICTURE ICON.png SIZE\n", argv[0]);
        return 2;
    }
    const char* pictureName = argv[check ? 2 : 1];
    const char* iconName = argv[check ? 3 : 2];
    const char* sizeText = argv[check ? 4 : 3];

    const QImage picture(QString::fromLocal8Bit(pictureName));
    if (picture.isNull())
        return Fail(std::string("cannot read the picture ") + pictureName);
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(sizeText).toInt(&isNumber);
    if (!isNumber || size <= 0 || picture.width() != picture.height() || size % picture.width() != 0)
        return Fail(std::string(pictureName) + " cannot be drawn at " + sizeText
                    + " px by repeating its pixels a whole number of times");
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32)
                             .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    if (!check)
        return drawn.save(QString::fromLocal8Bit(iconName), "PNG") ? 0 : Fail(std::string("cannot write ") + iconName);

    const QImage icon(QString::fromLocal8Bit(iconName));
    if (icon.isNull())
        return Fail(std::string("cannot read the icon ") + iconName);
    if (icon.convertToFormat(QImage::Format_ARGB32) != drawn)
        return Fail(std::string(iconName) + " is not " + pictureName
                    + " with its pixels repeated: redraw it with the target kobant_redraw_icons");
    std::printf("%s is %s drawn at %d px\n", iconName, pictureName, size);
    return 0;
}
