#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package of the committed tree, as an upload carries it,
# in OUT_DIR (default build-source/): the release tarball of scripts/release.sh
# as kobant_UPSTREAM.orig.tar.xz, and kobant_VERSION.debian.tar.xz and .dsc
# from the committed debian/.
# Usage: source-package.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-source}")
scripts/check-version.sh
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
rm -rf "$out"
mkdir -p "$out"
scripts/release.sh "$out" >/dev/null
ln "$out/kobant-$upstream.tar.xz" "$out/kobant_$upstream.orig.tar.xz"
tar -xJf "$out/kobant-$upstream.tar.xz" -C "$out"
git archive HEAD debian | tar -x -C "$out/kobant-$upstream"
(cd "$out" && dpkg-source -b "kobant-$upstream" >/dev/null)
rm -rf "${out:?}/kobant-$upstream"
ls "$out/kobant_${version#*:}.dsc"
