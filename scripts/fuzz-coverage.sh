#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays the fuzzer's corpus (build-fuzz/corpus, made by scripts/fuzz.sh)
# through a build with source coverage, and reports the lines and branches
# of the game and of the cell array that it reached.
set -euo pipefail
cd "$(dirname "$0")/.."
corpus=${1:-build-fuzz/corpus}
build=${KOBANT_FUZZ_COVERAGE_DIR:-build-fuzz-coverage}
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOBANT_FUZZ=ON -DKOBANT_FUZZ_COVERAGE=ON -DKOBANT_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target game_fuzzer >/dev/null
rm -f "$build"/*.profraw
LLVM_PROFILE_FILE="$build/replay-%p.profraw" "$build/fuzz/game_fuzzer" -runs=0 "$corpus" 2>&1 | tail -n 2
llvm-profdata merge -sparse "$build"/*.profraw -o "$build/replay.profdata"
llvm-cov report "$build/fuzz/game_fuzzer" -instr-profile="$build/replay.profdata" \
    game/*.cpp toolkit/ImageArray.cpp toolkit/Numbers.cpp
