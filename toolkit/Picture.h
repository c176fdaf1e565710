// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as the cells see it: a size, and a handle to the toolkit's image.
// Cells hold pointers to pictures that picture holders own, never copies.

namespace kobant {

struct Picture {
    int WidthPx = 0;
    int HeightPx = 0;
    const void* native = nullptr;  // the drawing layer's own image
};

} // namespace kobant
