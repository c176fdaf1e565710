#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Boards one and two cells wide: the window stays wide enough for the menu's
# title and the strip through "秒", both drawn as on the 5 x 5 board, with the
# cells where they always are; a board at least that wide keeps its window
# to the pixel.
#
# Usage: narrow_board_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE
source "$(dirname "$0")/test_harness.sh"

# The columns of region $1 (a file) with a pixel unlike the region's top
# right one, the background: prints the rightmost, -1 for none.
last_ink_column() {
    pixel_table "$1" | awk '
        { colour[$1, $2] = $3 " " $4 " " $5; if ($1 > w) w = $1 }
        END {
            last = -1
            for (key in colour) {
                split(key, at, SUBSEP)
                if (colour[key] != colour[w, at[2]] && at[1] + 0 > last) last = at[1] + 0
            }
            print last
        }'
}

# Crops of the current shot, in the main window's client coordinates.
client_crop() { convert "$shot" -crop "$1x$2+$((main_x + $3))+$((main_y + $4))" +repage "$5"; }

check "the 5 x 5 window: what the menu bar and the strip hold"
open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
keep_shot board-5-by-5
wide_width=190
# The menu bar less its bottom line, and the strip, as they are on a board
# wide enough for both.
client_crop $wide_width $((menu_h - 2)) 0 0 "$work/wide_menu.png"
client_crop $wide_width $strip_px 0 "$menu_h" "$work/wide_strip.png"
title_end=$(($(last_ink_column "$work/wide_menu.png") + 1))
strip_end=$(($(last_ink_column "$work/wide_strip.png") + 1))
((title_end > 20 && strip_end >= 100 && strip_end <= 111)) ||
    fail "the menu's title seems to end at $title_end px and the strip's content at $strip_end px"
# "秒" ends at 1665 twips; the menu's title may need more.
least_width=$((title_end > 111 ? title_end : 111))
printf '   the title ends at %d px, the strip at %d px: at least %d px wide\n' "$title_end" "$strip_end" "$least_width"

# Cells at x = 5 and every 37 px, nothing else painted right of them.
expect_narrow_board() {
    local name=$1 rows=$2 board=$3
    expect_board "$name" "$board" "new $cols x $rows board"
    local board_right=$((margin + pitch * cols - margin)) colours
    colours=$(pixel_table "$shot[$((win_w - board_right))x$((pitch * rows))+$((main_x + board_right))+$((main_y + menu_h + strip_px))]" |
        cut -d' ' -f3- | sort -u | wc -l)
    ((colours == 1)) || fail "right of the $cols-column board, the window holds $colours colours, not the background alone (see $shot)"
}

for size in "1 3 . o o" "2 2 .o oo"; do
    read -r width height board <<<"$size"
    check "a board $width wide and $height high"
    new_board "$width" "$height"
    client_height=$((strip_px + margin + pitch * height))
    height_is() {
        read_geometry "$main_id"
        ((win_h == menu_h + client_height))
    }
    poll 3 height_is || fail "the $width x $height window is $((win_h - menu_h)) high below the menu bar, expected $client_height"
    main_x=$win_x main_y=$win_y
    shoot "narrow_$width"
    keep_shot "board-$width-by-$height"
    ((win_w >= least_width)) ||
        fail "the $width x $height window is $win_w px wide, narrower than the menu's title and the strip's $least_width"
    size_is_fixed "$main_id" || fail "the ${win_w}x$win_h window of the $width x $height board can be resized"
    printf '   %d x %d: the window is %d x %d below the menu bar\n' "$width" "$height" "$win_w" "$client_height"
    expect_narrow_board "narrow_$width" "$height" "$board"
    client_crop "$win_w" $((menu_h - 2)) 0 0 "$work/narrow_menu.png"
    regions_equal "$work/narrow_menu.png" "$work/wide_menu.png[${win_w}x$((menu_h - 2))+0+0]" ||
        fail "the menu bar of the $width x $height window is not drawn as the 5 x 5 one's (see $shot)"
    client_crop "$win_w" $strip_px 0 "$menu_h" "$work/narrow_strip.png"
    regions_equal "$work/narrow_strip.png" "$work/wide_strip.png[${win_w}x${strip_px}+0+0]" ||
        fail "the strip of the $width x $height window is not drawn as the 5 x 5 one's (see $shot)"
done

check "a board 3 wide, wide enough already, keeps its window to the pixel"
new_board 3 1
expect_client_size 116 78
expect_board three_by_one ".oo" "new 3 x 1 board"
keep_shot board-3-by-1

echo "PASS"
