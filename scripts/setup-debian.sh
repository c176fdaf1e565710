#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 or 13 packages that building, running, testing,
# benchmarking, fuzzing and packaging need: debian/control's Build-Depends,
# whatever their build profiles, and build-essential, which policy lets
# Build-Depends leave out. Only what is missing is installed; sudo is used
# when not root.
set -euo pipefail
control=$(dirname "$0")/../debian/control
# A release tarball has no debian/: its builder installs what CMake asks for.
[ -f "$control" ] || { echo "setup: no debian/control: the build-dependencies are not installed" >&2; exit 0; }

# One package name per line, the first of each set of alternatives: the
# Build-Depends field with its continuation lines, without versions,
# architectures and profiles.
wanted() {
    echo build-essential
    sed -n '/^Build-Depends:/,/^[^ #]/{ /^#/d; s/^Build-Depends://; /^[^ ]/d; p; }' "$control" |
        tr ',' '\n' |
        sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/|.*//' -e 's/[[:space:]]//g' |
        sed -e '/^$/d' -e 's/^debhelper-compat$/debhelper/'
}
mapfile -t packages < <(wanted)
[ "${#packages[@]}" -gt 1 ] || { echo "setup: no Build-Depends read from $control" >&2; exit 1; }

# One query for all of them keeps the run short when nothing is missing.
mapfile -t installed < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$NF == "installed" { print $1 }')
missing=()
for p in "${packages[@]}"; do
    [[ " ${installed[*]} " == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "setup: these Debian packages are missing; install them as root:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another install on the same machine holds the lock for a while: wait for it.
lock=(-o DPkg::Lock::Timeout=900)
"${sudo[@]}" apt-get "${lock[@]}" update -qq
"${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
