#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the game with libFuzzer for the given number of seconds (default 60),
# in a clang build directory of its own; further arguments go to libFuzzer
# (e.g. -fork=4 -ignore_crashes=1). The corpus grows in build-fuzz/corpus from
# run to run; inputs that fail land in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${KOBANT_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${KOBANT_JOBS:-$(nproc)}
scripts/setup-debian.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOBANT_FUZZ=ON -DKOBANT_GUI=OFF -DBUILD_TESTING=OFF -DKOBANT_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs" --target game_fuzzer game_fuzz_seeds
mkdir -p "$build/corpus" "$build/crashes"
"$build/fuzz/game_fuzz_seeds" "$build/corpus"
exec "$build/fuzz/game_fuzzer" -max_total_time="$seconds" -max_len=512 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/" "$@" "$build/corpus"
