#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program, and starts the game;
# further arguments go to the game (kobant --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"${KOBANT_JOBS:-$(nproc)}" --target kobant
exec build/kobant "$@"
