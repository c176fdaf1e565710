# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots and the program's own pictures as decoded pixels: grim's
binary PPM, the XPM files of the resources, and the exact comparison of the
two. No tool's digest or printed text is trusted."""

import re


class Image:
    """Rows of (r, g, b) tuples; None marks a transparent pixel."""

    def __init__(self, width, height, pixels, x=0, y=0):
        # x, y: where the image's top left lies on the screen; at and crop
        # take screen coordinates.
        self.width, self.height, self.pixels = width, height, pixels
        self.x, self.y = x, y

    def at(self, x, y):
        x, y = x - self.x, y - self.y
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise ValueError(f"{x + self.x},{y + self.y} lies outside the shot")
        return self.pixels[y * self.width + x]

    def crop(self, x, y, width, height):
        x, y = x - self.x, y - self.y
        if x < 0 or y < 0 or x + width > self.width or y + height > self.height:
            raise ValueError(f"{width}x{height}+{x}+{y} lies outside the {self.width}x{self.height} image")
        rows = [self.pixels[(y + row) * self.width + x:(y + row) * self.width + x + width] for row in range(height)]
        return Image(width, height, [pixel for row in rows for pixel in row])

    def scaled(self, factor):
        """Each pixel repeated factor times each way, as pixel art is scaled."""
        pixels = []
        for y in range(self.height):
            row = [pixel for pixel in self.pixels[y * self.width:(y + 1) * self.width] for _ in range(factor)]
            pixels.extend(row * factor)
        return Image(self.width * factor, self.height * factor, pixels)

    def over(self, background):
        """This picture drawn over background (an Image of the same size or
        one colour)."""
        if isinstance(background, tuple):
            return Image(self.width, self.height, [p if p is not None else background for p in self.pixels])
        return Image(self.width, self.height,
                     [p if p is not None else b for p, b in zip(self.pixels, background.pixels)])

    def on_pointer(self, under, slips):
        """This picture as the pointer's, over under: see PointerPicture."""
        return PointerPicture(self, under, slips)

    def colours(self):
        return set(self.pixels)

    def __eq__(self, other):
        return (self.width, self.height, self.pixels) == (other.width, other.height, other.pixels)


class PointerPicture(Image):
    """A picture on the pointer, over what lies under it: equal to a shot
    that shows it exactly, whole pixels away from where its hot spot puts
    it by one of slips, a list of (dx, dy) that narrows to the one first seen
    (a compositor places its pointer the same way each time). What slips past
    the edge is not compared; what it uncovers must be what lies under it."""

    def __init__(self, picture, under, slips):
        drawn = picture.over(under)
        super().__init__(drawn.width, drawn.height, drawn.pixels)
        self.picture, self.under, self.slips = picture, under, slips

    def slipped(self, dx, dy):
        w, h = self.width, self.height
        pixels = list(self.under.pixels) if isinstance(self.under, Image) else [self.under] * (w * h)
        for y in range(max(0, dy), min(h, h + dy)):
            for x in range(max(0, dx), min(w, w + dx)):
                pixel = self.picture.pixels[(y - dy) * w + x - dx]
                if pixel is not None:
                    pixels[y * w + x] = pixel
        return Image(w, h, pixels)

    def __eq__(self, other):
        for slip in self.slips:
            if Image.__eq__(other, self.slipped(*slip)):
                self.slips[:] = [slip]
                return True
        return False


def read_ppm(path, x=0, y=0):
    with open(path, "rb") as f:
        data = f.read()
    # Header: magic, width, height, maximum, each after blanks or comments.
    fields, position = [], 0
    while len(fields) < 4:
        match = re.compile(rb"\s*(?:#[^\n]*\n\s*)*(\S+)").match(data, position)
        if not match:
            raise ValueError(f"{path}: not a PPM file")
        fields.append(match.group(1))
        position = match.end()
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PPM ({fields[0]!r}, max {fields[3]!r})")
    width, height = int(fields[1]), int(fields[2])
    raster = data[position + 1:position + 1 + width * height * 3]
    if len(raster) != width * height * 3:
        raise ValueError(f"{path}: {len(raster)} bytes of pixels, expected {width * height * 3}")
    it = iter(raster)
    return Image(width, height, list(zip(it, it, it)), x, y)


def read_xpm(path):
    with open(path) as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, count, per_pixel = (int(n) for n in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + count]:
        key, colour_words = line[:per_pixel], line[per_pixel:].split()
        value = colour_words[colour_words.index("c") + 1]
        if value.lower() == "none":
            palette[key] = None
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
        else:
            raise ValueError(f"{path}: colour {value!r} is not #RRGGBB")
    pixels = []
    for row in strings[1 + count:1 + count + height]:
        pixels.extend(palette[row[i:i + per_pixel]] for i in range(0, width * per_pixel, per_pixel))
    return Image(width, height, pixels)
