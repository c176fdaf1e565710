#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root where CMake would install it, and
# checks what the desktop and man read there: the program, the entry, the
# icons, the metainfo and the manual page. Exits 77 (skipped) when a tool
# it needs is missing.
# Usage: installed_tree_test.sh BUILD_DIR RESOURCES_DIR BINDIR DATADIR MANDIR APP_ID
# (the directories absolute, as CMake's CMAKE_INSTALL_FULL_* give them)
set -euo pipefail
build=$1 resources=$2 bindir=$3 datadir=$4 mandir=$5 app_id=$6
for tool in desktop-file-validate appstreamcli identify convert man; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
entry_value() { sed -n "s/^$1=//p" "$desktop"; }

[ -x "$root$bindir/kobant" ] || fail "no program at $bindir/kobant"

desktop=$root$datadir/applications/$app_id.desktop
[ -f "$desktop" ] || { echo "FAIL: no desktop entry $app_id.desktop in $datadir/applications"; exit 1; }
[ "$(find "$root$datadir/applications" -type f | wc -l)" = 1 ] || fail "more than one desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
[ "$(entry_value Name)" = Kobant ] || fail "Name is '$(entry_value Name)'"
[ "$(entry_value 'Name\[ja\]')" = Kobant ] || fail "Name[ja] is '$(entry_value 'Name\[ja\]')'"
for category in Game BoardGame; do
    case ";$(entry_value Categories)" in *";$category;"*) ;; *) fail "Categories lack $category" ;; esac
done
# The menu starts what Exec names, from the directory the program installs to.
exec_name=$(entry_value Exec)
[ -x "$root$bindir/${exec_name%% *}" ] || fail "Exec=$exec_name is not a program in $bindir"
# The desktop matches the window to its entry by the window class.
[ "$(entry_value Icon)" = "$app_id" ] || fail "Icon is '$(entry_value Icon)', not the app ID"
[ "$(entry_value StartupWMClass)" = "$app_id" ] || fail "StartupWMClass is '$(entry_value StartupWMClass)'"

# Each size is a picture with its pixels repeated (ImageMagick's point
# filter), so nothing was smoothed: 16, 32 and 48 as drawn, the larger ones
# the 32 doubled.
# Pictures are compared by their decoded pixels, never by an image tool's
# digests or printed metrics, which differ between its versions. Fully
# transparent pixels count as one colour, whatever colour they store.
rgba_pixels() { convert "$1" -background black -alpha background -colorspace sRGB -depth 8 rgba:-; }
same_pixels() {
    [ "$(identify -format '%wx%h' "$1")" = "$(identify -format '%wx%h' "$2")" ] &&
        cmp -s <(rgba_pixels "$1") <(rgba_pixels "$2")
}
scratch=$root/scratch
mkdir -p "$scratch"
for size in 16 32 48 64 128 256; do
    icon=$root$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon named $app_id"
        continue
    fi
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] || fail "$size icon is $(identify -format '%m %wx%h' "$icon")"
    case $size in 16 | 48) picture=$resources/pin$size.xpm ;; *) picture=$resources/pin32.xpm ;; esac
    convert "$picture" -filter point -resize "${size}x${size}" "PNG32:$scratch/want$size.png"
    same_pixels "$icon" "$scratch/want$size.png" || fail "$size icon is not $(basename "$picture") with its pixels repeated"
done
[ "$(find "$root$datadir/icons" -type f | wc -l)" = 6 ] || fail "icons other than the six sizes: $(find "$root$datadir/icons" -type f)"

metainfo=$root$datadir/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || { echo "FAIL: no metainfo $app_id.metainfo.xml in $datadir/metainfo"; exit 1; }
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null ||
    { appstreamcli validate --pedantic --no-net "$metainfo"; fail "appstreamcli validate"; }
xml_value() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$metainfo"; }
[ "$(xml_value id)" = "$app_id" ] || fail "metainfo's id is '$(xml_value id)'"
[ "$(xml_value project_license)" = GPL-3.0-or-later ] || fail "project_license is '$(xml_value project_license)'"
[ "$(xml_value metadata_license)" = CC0-1.0 ] || fail "metadata_license is '$(xml_value metadata_license)'"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = "$app_id.desktop" ] || fail "metainfo launches '$launchable'"
# The release named is the program's own version.
released=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo")
version=$("$root$bindir/kobant" --version)
[ "kobant $released" = "$version" ] || fail "metainfo releases '$released', the program says '$version'"
! grep -q '@[A-Z_]*@' "$metainfo" || fail "metainfo keeps an unfilled @VARIABLE@"

manual=$root$mandir/man6/kobant.6
[ -f "$manual" ] || { echo "FAIL: no manual page kobant.6 in $mandir/man6"; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q '^NAME' || fail "the manual page renders no NAME"
# The files the manual names are the ones installed; the options it
# documents are the ones the program offers.
while read -r file; do
    # The name may be a pattern, such as hicolor/*/apps.
    # The package compresses the page after this install: kobant.6.gz is
    # the kobant.6 installed here.
    compgen -G "$root$file" >/dev/null || compgen -G "$root${file%.gz}" >/dev/null ||
        fail "the manual names $file, which is not installed"
done < <(sed -n '/^\.SH FILES/,/^\.SH/ s/^\.I //p' "$manual")
for option in $("$root$bindir/kobant" --help | grep -o -- '--[a-z]*' | sort -u); do
    grep -q -- "\\\\-\\\\${option#-}" "$manual" || fail "the manual does not document $option"
done
! grep -q '@[A-Z_]*@' "$manual" || fail "the manual keeps an unfilled @VARIABLE@"

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
echo "installed tree ok"
