#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The newest entry of the Debian changelog is the version project() names,
# so the package never carries another version than the program says.
# Usage: changelog_version_test.sh CHANGELOG VERSION
set -euo pipefail
read -r first <"$1"
[[ $first == "kobant ($2) "* ]] || { echo "FAIL: $1 begins '$first', not version $2"; exit 1; }
echo "changelog names $2"
