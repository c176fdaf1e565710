#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package that scripts/package.sh built into a clean Debian 12
# root made by debootstrap, with apt as a user would, and checks it there:
# /usr/games/kobant opens its window under Xvfb, the desktop entry and the
# metainfo validate in place, `man 6 kobant` renders, and `apt purge` leaves
# nothing behind. Run as root (debootstrap and chroot need it); the root is
# kept in build-chroot/ for the next run. A screenshot of the window is left
# in build-chroot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/${KOBANT_CHROOT:-build-chroot}
mirror=${KOBANT_MIRROR:-http://deb.debian.org/debian}
out=${KOBANT_PACKAGE_DIR:-build-package}
[ "$(id -u)" = 0 ] || { echo "check-install: run as root: debootstrap and chroot need it" >&2; exit 1; }
scripts/setup-debian.sh
version=$(dpkg-parsechangelog -S Version)
deb=$out/kobant_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb
[ -f "$deb" ] || { echo "check-install: no $deb: run scripts/package.sh first" >&2; exit 1; }

mounted=()
finish() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap finish EXIT
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
step() { printf '== %s\n' "$*"; }

if [ ! -x "$root/usr/bin/apt-get" ]; then
    step "debootstrap bookworm from $mirror"
    rm -rf "$root"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log"; exit 1; }
fi
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs"
    mounted+=("$root/$fs")
done
# What the checks use, installed before the package so that it is not
# counted as the package's.
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends xvfb x11-utils x11-apps desktop-file-utils appstream man-db \
    >/dev/null
in_root apt-get purge -y -qq kobant >/dev/null 2>&1 || true
in_root apt-get autoremove --purge -y -qq >/dev/null
# The packages kobant depends on and recommends go in first: what their own
# maintainer scripts leave (a machine id, system users, the manual's index)
# stays after they are purged, and is theirs, not kobant's. Then whatever the
# purge of kobant leaves is its own.
needs="$(dpkg-deb -f "$deb" Depends), $(dpkg-deb -f "$deb" Recommends)"
in_root apt-get satisfy -y -qq "$needs" 2>&1 | grep -v '^debconf: ' | tail -n 1
in_root mandb -q
snapshot() { # every file and link of the root that a package could leave
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp -o -path ./root \
        -o -path ./var/log -o -path ./var/cache/apt -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
        -o -path ./var/cache/debconf -o -path ./run \) -prune -o -print | sort)
}
snapshot >"$root.before"

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -qq "./tmp/$(basename "$deb")" 2>&1 | grep -v '^debconf: ' | tail -n 3
in_root dpkg -s kobant | sed -n 's/^\(Version\|Depends\|Recommends\):/  &/p'
in_root dpkg-query -W -f='  recommended and installed: ${Package} ${Version}\n' fonts-ipafont-gothic qt6-translations-l10n

step "/usr/games/kobant under Xvfb"
rm -f "$root/tmp/display"
in_root sh -c 'Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>/tmp/display >/dev/null 2>&1 & echo $! >/tmp/xvfb.pid'
for _ in $(seq 100); do grep -q '^[0-9]' "$root/tmp/display" 2>/dev/null && break; sleep 0.1; done
display=":$(head -n 1 "$root/tmp/display")"
in_root sh -c "mkdir -p -m 700 /tmp/runtime; DISPLAY=$display XDG_RUNTIME_DIR=/tmp/runtime /usr/games/kobant \
    >/tmp/kobant.log 2>&1 & echo \$! >/tmp/kobant.pid"
found=
for _ in $(seq 100); do
    found=$(in_root env DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep '"Kobant"' || true)
    [ -n "$found" ] && break
    sleep 0.1
done
[ -n "$found" ] || { cat "$root/tmp/kobant.log"; echo "FAIL: no window titled Kobant" >&2; exit 1; }
echo "  window:$found"
sleep 1  # let it paint before the screenshot
in_root env DISPLAY="$display" xwd -root -silent >"$root.xwd"
convert "xwd:$root.xwd" "$root.png" && rm -f "$root.xwd" && echo "  screenshot: $root.png"
in_root sh -c 'kill $(cat /tmp/kobant.pid) $(cat /tmp/xvfb.pid)'
[ -s "$root/tmp/kobant.log" ] && sed 's/^/  kobant said: /' "$root/tmp/kobant.log"

step "desktop-file-validate /usr/share/applications/io.github.kobant.kobant.desktop"
in_root desktop-file-validate /usr/share/applications/io.github.kobant.kobant.desktop && echo "  valid"
step "appstreamcli validate --pedantic --no-net /usr/share/metainfo/io.github.kobant.kobant.metainfo.xml"
in_root appstreamcli validate --pedantic --no-net /usr/share/metainfo/io.github.kobant.kobant.metainfo.xml
step "man 6 kobant"
in_root env MANWIDTH=80 man 6 kobant 2>&1 | col -b >"$root/tmp/man.txt"
head -n 12 "$root/tmp/man.txt"

step "apt purge kobant"
files=$(in_root dpkg -L kobant)
in_root apt-get purge -y -qq kobant >/dev/null
left=$(for f in $files; do [ -e "$root$f" ] && [ ! -d "$root$f" ] && echo "$f"; done || true)
snapshot >"$root.after"
new=$(comm -13 "$root.before" "$root.after")
if [ -n "$left$new" ]; then
    echo "  left behind:"
    printf '    %s\n' $left $new
    exit 1
fi
echo "  nothing left behind"
