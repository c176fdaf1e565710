#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/package.sh) and the source package
# (scripts/source-package.sh) and holds them to what a distribution asks:
# lintian, pedantic, says nothing that debian/ does not override and
# scripts/lintian-kept-tags does not keep, each with its reason, and
# hardening-check finds every protection in the program that Debian 12's
# build flags give: PIE, stack protector, FORTIFY, RELRO and BIND_NOW
# (control-flow protection is not among them).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${KOBANT_PACKAGE_DIR:-build-package}
scripts/package.sh
version=$(dpkg-parsechangelog -S Version)
changes=$out/kobant_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).changes
# The source package is the committed tree's, as an upload carries it.
scripts/source-package.sh "$out/source" >/dev/null
dsc=$out/source/kobant_${version#*:}.dsc
echo "== lintian -I --pedantic $dsc $changes"
scripts/lint-packages.sh "$dsc" "$changes"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$out/kobant_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb" "$unpacked"
echo "== hardening-check usr/games/kobant"
hardening-check --nocfprotection "$unpacked/usr/games/kobant"
