// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the picture the X server shows as the pointer, which screenshots
// leave out, for the end-to-end tests.
//
//   pointer_picture print         one line: width height hot-x hot-y digest
//   pointer_picture is PICTURE    true when the pointer is PICTURE pixel for
//                                 pixel (transparent where it is), with the
//                                 hot spot at its centre; else says how not
//
// DISPLAY names the server.

#include <QImage>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct CursorImageFree {
    void operator()(XFixesCursorImage* image) const { XFree(image); }
};
using CursorImage = std::unique_ptr<XFixesCursorImage, CursorImageFree>;

// XFixes hands back premultiplied ARGB, one pixel to a long.
uint32_t PixelAt(const XFixesCursorImage& image, int x, int y)
{
    return static_cast<uint32_t>(image.pixels[y * image.width + x]);
}

// The same form for a picture's pixel: fully transparent is all zero.
uint32_t Premultiplied(QRgb rgb)
{
    const uint32_t a = qAlpha(rgb);
    if (a == 0)
        return 0;
    const auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(qRed(rgb)) << 16 | scale(qGreen(rgb)) << 8 | scale(qBlue(rgb));
}

uint64_t Digest(const XFixesCursorImage& image)
{
    uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            hash ^= PixelAt(image, x, y);
            hash *= 1099511628211ull;
        }
    return hash;
}

int Print(const XFixesCursorImage& image)
{
    std::printf("%d %d %d %d %016llx\n", image.width, image.height, image.xhot, image.yhot,
                static_cast<unsigned long long>(Digest(image)));
    return 0;
}

int Is(const XFixesCursorImage& image, const char* path)
{
    const QImage picture = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "pointer_picture: cannot read %s\n", path);
        return 2;
    }
    if (image.width != picture.width() || image.height != picture.height()) {
        std::printf("the pointer is %dx%d, the picture %dx%d\n", image.width, image.height, picture.width(),
                    picture.height());
        return 1;
    }
    if (image.xhot != picture.width() / 2 || image.yhot != picture.height() / 2) {
        std::printf("the pointer's hot spot is at %d,%d, not at the picture's centre %d,%d\n", image.xhot,
                    image.yhot, picture.width() / 2, picture.height() / 2);
        return 1;
    }
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const uint32_t want = Premultiplied(picture.pixel(x, y)), got = PixelAt(image, x, y);
            if (want != got && differing++ == 0)
                std::printf("first difference at %d,%d: pointer %08x, picture %08x\n", x, y, got, want);
        }
    if (differing > 0) {
        std::printf("%d of %d pixels differ\n", differing, picture.width() * picture.height());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool print = argc == 2 && std::strcmp(argv[1], "print") == 0;
    const bool is = argc == 3 && std::strcmp(argv[1], "is") == 0;
    if (!print && !is) {
        std::fprintf(stderr, "usage: pointer_picture print | is PICTURE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_picture: cannot open the display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0;
    CursorImage image;
    if (XFixesQueryExtension(display, &eventBase, &errorBase))
        image.reset(XFixesGetCursorImage(display));
    int status = 2;
    if (!image)
        std::fprintf(stderr, "pointer_picture: the server gives no pointer picture\n");
    else
        status = print ? Print(*image) : Is(*image, argv[2]);
    image.reset();
    XCloseDisplay(display);
    return status;
}
