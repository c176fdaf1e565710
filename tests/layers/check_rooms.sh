#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit's Qt layer lives in rooms by purpose, the folders of
# toolkit/qt/. Every source of it is in a room; code outside the board's
# room reaches it only through the headers the board offers; the board
# widget includes nothing of the accessible interface that reads it; and no
# rooms include each other in a loop, however roundabout. Tests may include
# any part they try. Prints every breach as file:line and fails on any.
# Usage: check_rooms.sh SOURCE_DIR
set -uo pipefail
root=$1
qt=$root/toolkit/qt
breaches=0

report() {
    printf '%s\n' "$1"
    breaches=$((breaches + 1))
}

sources() {
    find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) -print 2>/dev/null | sort
}

for file in "$qt"/*; do
    [[ -f $file && $(basename "$file") != CMakeLists.txt ]] && report "${file#"$root"/}: is in no room of toolkit/qt/"
done

offered='CellDescriptions.h|ImageArrayAccessible.h|ImageArrayWidget.h|PictureHolder.h'
board_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"toolkit/qt/board/'
while IFS= read -r file; do
    [[ $file == "$qt/board/"* ]] && continue
    while IFS= read -r hit; do
        header=${hit#*toolkit/qt/board/}
        header=${header%%\"*}
        [[ $header =~ ^($offered)$ ]] \
            || report "${file#"$root"/}:${hit%%:*}: includes the board's own part toolkit/qt/board/$header"
    done < <(grep -nE "$board_include" "$file")
done < <(sources "$root/app" "$root/windows" "$root/toolkit" "$root/bench" "$root/fuzz")

for file in "$qt"/board/ImageArrayWidget*; do
    [[ -f $file ]] || continue
    while IFS= read -r hit; do
        report "${file#"$root"/}:${hit%%:*}: the widget includes the interface that reads it: ${hit#*:}"
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*Accessible\.h"' "$file")
done

# One line "from to" per room that includes another; tsort names any loop.
arrows=$(
    for dir in "$qt"/*/; do
        room=$(basename "$dir")
        sources "$dir" | xargs -r grep -ohE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"toolkit/qt/[^/"]+/' \
            | sed -E 's#.*toolkit/qt/([^/"]+)/#\1#' | grep -vxF "$room" | sed "s#^#$room #"
    done | sort -u
)
if [[ -n $arrows ]] && ! loop=$(tsort <<<"$arrows" 2>&1 >/dev/null); then
    report "the rooms of toolkit/qt/ include each other in a loop: $(grep -v 'input contains a loop' <<<"$loop" | sed 's/^tsort: //' | tr '\n' ' ')"
fi

if ((breaches > 0)); then
    echo "rooms: $breaches breach(es) of the toolkit's rooms"
    exit 1
fi
echo "rooms: every part of toolkit/qt/ in a room; the board reached through what it offers; no loop"
