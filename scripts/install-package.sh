#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package that scripts/package.sh built, with the packages it
# depends on: as root directly, else through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
debs=(./build-package/kobant_*.deb)
((${#debs[@]} > 0)) || { echo "install-package: no build-package/kobant_*.deb; run scripts/package.sh first" >&2; exit 1; }
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-package: not root and no sudo; as root run: apt install ${debs[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
"${sudo[@]}" apt-get install -y "${debs[@]}"
