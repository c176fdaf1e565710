// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Events reach the game one at a time; a fault in a handler must not unwind
// through Qt's event loop, which is not exception-safe.

#include <cstdio>
#include <exception>

namespace kobant {

template <typename Handler>
void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "kobant: %s\n", fault.what());
    }
}

} // namespace kobant
