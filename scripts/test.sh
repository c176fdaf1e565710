#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test. Needs no display:
# the window tests use Qt's offscreen platform, the end-to-end test its own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KOBANT_BUILD_DIR:-build}
scripts/setup-debian.sh
cmake -S . -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
