#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian package from debian/ with
# dpkg-buildpackage, in a copy of the tree under build-package/, where the
# packages land:
#   build-package/kobant_<version>_<arch>.deb (and its -dbgsym, .changes, .buildinfo)
# Install it with
#   bash scripts/install-package.sh
# The package's own build runs every test; DEB_BUILD_OPTIONS=nocheck skips them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${KOBANT_PACKAGE_DIR:-build-package}
jobs=${KOBANT_JOBS:-$(nproc)}
scripts/setup-debian.sh
scripts/check-version.sh
version=$(dpkg-parsechangelog -S Version)
tree=$out/kobant-$version
rm -rf "$out"
mkdir -p "$tree"
# The tree as it is, uncommitted changes too, without build folders.
tar -c --exclude='./build*' --exclude=./.git --exclude=./.cache --exclude=./compile_commands.json . | tar -x -C "$tree"
(cd "$tree" && dpkg-buildpackage -b -us -uc -J"$jobs")
ls "$out"/kobant*_"$version"_*.deb
