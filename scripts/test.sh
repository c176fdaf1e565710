#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds (warnings are errors), and runs every
# test; further arguments go to cmake. Needs no display:
# the window tests use Qt's offscreen platform, the end-to-end test its own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KOBANT_BUILD_DIR:-build}
jobs=${KOBANT_JOBS:-$(nproc)}
scripts/setup-debian.sh
cmake -S . -B "$build" -Werror=dev -DKOBANT_WERROR=ON "$@"
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
