#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root, as a package would lay it out, and
# checks what the desktop reads there: the entry, the icons, the metainfo.
# Usage: installed_tree_test.sh BUILD_DIR RESOURCES_DIR
set -euo pipefail
build=$1
resources=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
entry_value() { sed -n "s/^$1=//p" "$desktop"; }

[ -x "$usr/bin/kobant" ] || fail "no program at bin/kobant"

desktop=$usr/share/applications/kobant.desktop
[ -f "$desktop" ] || { echo "FAIL: no desktop entry"; exit 1; }
desktop-file-validate "$desktop" || fail "desktop-file-validate"
[ "$(entry_value Name)" = Kobant ] || fail "Name is '$(entry_value Name)'"
[ "$(entry_value 'Name\[ja\]')" = Kobant ] || fail "Name[ja] is '$(entry_value 'Name\[ja\]')'"
for category in Game BoardGame; do
    case ";$(entry_value Categories)" in *";$category;"*) ;; *) fail "Categories lack $category" ;; esac
done
# The menu starts what Exec names, from bin; the theme must know Icon's name.
exec_name=$(entry_value Exec)
[ -x "$usr/bin/${exec_name%% *}" ] || fail "Exec=$exec_name is not an installed program"
icon_name=$(entry_value Icon)

# Each size is its picture with the pixels repeated, so nothing was smoothed:
# 16 and 32 as drawn, 64 from the 32 doubled. 48 repeats every other pixel,
# and where is a choice, so it is held only to the picture's colours.
same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
scratch=$root/scratch
mkdir -p "$scratch"
for size in 16 32 48 64; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon named $icon_name"
        continue
    fi
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] || fail "$size icon is $(identify -format '%m %wx%h' "$icon")"
    source=$resources/pin32.xpm
    [ "$size" = 16 ] && source=$resources/pin16.xpm
    if [ "$size" = 48 ]; then
        # Smoothing makes colours the picture does not have.
        colours=$(identify -format '%k' "$icon")
        [ "$colours" -le "$(identify -format '%k' "$source")" ] || fail "48 icon has $colours colours, more than its picture"
        continue
    fi
    convert "$source" -filter point -resize "${size}x${size}" "PNG32:$scratch/want$size.png"
    same_pixels "$icon" "$scratch/want$size.png" || fail "$size icon is not the picture scaled by repeating pixels"
done

metainfo=$(find "$usr/share/metainfo" -name '*.metainfo.xml')
[ "$(echo "$metainfo" | wc -l)" = 1 ] || { echo "FAIL: not one metainfo file: $metainfo"; exit 1; }
appstreamcli validate --no-net "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "appstreamcli validate"; }
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file is not named after its id $id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$usr/share/applications/$launchable" ] || fail "metainfo launches $launchable, which is not installed"

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
echo "installed tree ok"
