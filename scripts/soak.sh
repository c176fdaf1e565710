#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long run of the random-event test against the real main window: one
# process per seed, as many at once as there are cores.
#   scripts/soak.sh [EVENTS_PER_SEED] [FIRST_SEED] [SEEDS]
# Defaults: 1000000 events, seeds 100 and up, one seed per core. Each seed's
# report (and, on a failure, its shortest failing sequence) is kept in
# build/soak-SEED.log.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
first=${2:-100}
seeds=${3:-$(nproc)}
build=${KOBANT_BUILD_DIR:-build}
scripts/setup-debian.sh
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target monkey_tests
export QT_QPA_PLATFORM=offscreen

run_seed() {
    local seed=$1 log="$build/soak-$1.log"
    if "$build/tests/monkey/monkey_tests" --seed="$seed" --events="$events" >"$log" 2>&1; then
        echo "seed $seed: passed ($(grep -m1 "^seed $seed:" "$log" | cut -d: -f2-))"
    else
        echo "seed $seed: FAILED, see $log"
        return 1
    fi
}

failed=0
running=0
for ((seed = first; seed < first + seeds; seed++)); do
    run_seed "$seed" &
    if ((++running >= $(nproc))); then
        wait -n || failed=1
        ((running--))
    fi
done
while ((running > 0)); do
    wait -n || failed=1
    ((running--))
done
exit "$failed"
