#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the packaging's version to the program's: the upstream part of the
# Debian version (no epoch, no Debian revision such as -1 or -1.1, no binNMU
# suffix such as +b1) is the version project() names.
# Usage: check-version.sh [DEBIAN_VERSION [PROJECT_VERSION]]
# (by default the newest debian/changelog entry and CMakeLists.txt's project())
set -euo pipefail
top=$(dirname "$0")/..
debian=${1:-$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)}
project=${2:-$(sed -n 's/^project(kobant VERSION \([^ )]*\).*/\1/p' "$top/CMakeLists.txt")}
[ -n "$project" ] || { echo "check-version: no project(kobant VERSION ...) in CMakeLists.txt" >&2; exit 1; }
upstream=${debian#*:}
upstream=${upstream%+b[0-9]*}
[[ $upstream == *-* ]] && upstream=${upstream%-*}
if [ "$upstream" != "$project" ]; then
    echo "check-version: Debian version $debian is of upstream $upstream, but project() says $project" >&2
    exit 1
fi
echo "check-version: Debian $debian packages $project"
