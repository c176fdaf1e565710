#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian -I --pedantic on the given .dsc and .changes files, failing on any
# tag, error to pedantic, but those scripts/lintian-kept-tags keeps: of them
# it suppresses the ones this lintian knows (it refuses an unknown tag).
# Usage: lint-packages.sh FILE...
set -euo pipefail
kept=$(dirname "$0")/lintian-kept-tags
known=$(lintian-explain-tags --list-tags)
suppress=$(grep -v -e '^#' -e '^$' "$kept" | grep -Fx -f <(printf '%s\n' "$known") | paste -sd, || true)
echo "lintian $(dpkg-query -W -f='${Version}' lintian)"
[ -z "$suppress" ] || echo "  not reported, as scripts/lintian-kept-tags keeps them: $suppress"
lintian -I --pedantic --fail-on error,warning,info,pedantic ${suppress:+--suppress-tags "$suppress"} "$@"
echo "lintian: nothing to report"
