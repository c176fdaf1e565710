#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's source tarball, OUT_DIR/kobant-VERSION.tar.xz (default
# build-release/), from the committed tree: git archive of HEAD, every file
# dated at the commit's time, xz on one thread, so one commit always gives
# the same bytes. debian/ is left out: a distribution brings its own
# packaging, and Debian's source package adds ours beside the tarball.
# Refuses a release that NEWS does not announce first, or whose Debian
# version is of another upstream version.
# Usage: release.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-release}
version=$(sed -n 's/^project(kobant VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
date=$(sed -n 's/^set(KOBANT_RELEASE_DATE \([^ )]*\))/\1/p' CMakeLists.txt)
heading="Kobant $version ($date)"
first=$(grep -m 1 -v -e "^SPDX-License-Identifier:" -e "^$" NEWS)
[ "$first" = "$heading" ] || { echo "release: NEWS must begin with the entry '$heading', not '$first'" >&2; exit 1; }
scripts/check-version.sh >/dev/null
git diff --quiet HEAD -- || echo "release: uncommitted changes are not in the tarball: it is made of HEAD" >&2
mkdir -p "$out"
tarball=$out/kobant-$version.tar.xz
# tar.umask fixed too, so no one's git configuration changes the modes.
git -c tar.umask=0022 archive --format=tar --prefix="kobant-$version/" HEAD -- . ':(exclude)debian' | xz -6 --threads=1 -c >"$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
