// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry point: every input is a game, played and checked.

#include "FuzzInput.h"
#include "GameHarness.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kobant::fuzz::FuzzInput input(data, size);
    kobant::fuzz::GameHarness harness;
    if (!harness.Play(input)) {
        std::fprintf(stderr, "%s", harness.Report().c_str());
        std::abort();
    }
    return 0;
}
