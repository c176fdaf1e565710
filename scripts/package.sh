#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a release, and makes the Debian package
# build-package/kobant_<version>_<arch>.deb. Install it with
#   sudo apt install ./build-package/kobant_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KOBANT_PACKAGE_BUILD_DIR:-build-package}
scripts/setup-debian.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/kobant_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/kobant_*.deb
