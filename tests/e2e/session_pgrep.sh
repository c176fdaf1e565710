#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pgrep as one test's desktop session sees it: only the processes that carry
# its mark ($KOBANT_E2E_SESSION). Orca asks pgrep whether another Orca of the
# same user runs and refuses to start if so; tests run side by side as one
# user, each session with its own Orca.
set -uo pipefail
mark=KOBANT_E2E_SESSION=${KOBANT_E2E_SESSION:?}
found=1
while read -r pid _; do
    [[ $pid =~ ^[0-9]+$ ]] || continue
    if grep -qzxF "$mark" "/proc/$pid/environ" 2>/dev/null; then
        printf '%s\n' "$pid"
        found=0
    fi
done < <(/usr/bin/pgrep "$@")
exit "$found"
