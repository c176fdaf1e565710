#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-version.sh, which holds the packaging to project()'s
# version, accepts every Debian version of that upstream version (a
# revision, a binNMU, an epoch) and no other.
# Usage: version_check_test.sh CHECK_VERSION_SCRIPT
set -euo pipefail
check=$1
failures=0
while read -r expected debian project; do
    if bash "$check" "$debian" "$project" >/dev/null 2>&1; then got=accepts; else got=refuses; fi
    if [ "$got" != "$expected" ]; then
        echo "FAIL: check-version $got Debian $debian for project $project"
        failures=$((failures + 1))
    fi
done <<'CASES'
accepts 1.0.0 1.0.0
accepts 1.0.0-1 1.0.0
accepts 1.0.0-1+b1 1.0.0
accepts 1.0.0+b12 1.0.0
accepts 1.0.0-1.1 1.0.0
accepts 1:1.0.0-2 1.0.0
accepts 1.2.10-3 1.2.10
refuses 1.0.1-1 1.0.0
refuses 1.0.0-1+b1 1.0.1
refuses 1.0.0.1 1.0.0
refuses 1.0-1 1.0.0
refuses 1.0.0-1-2 1.0.0
refuses 11.0.0-1 1.0.0
CASES
[ "$failures" = 0 ] || exit 1
echo "check-version accepts exactly the project's version"
