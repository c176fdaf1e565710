#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own options, as the manual page lists them: under each the window
# still fits its board, and -reverse (which would lay a window out from
# right to left) leaves the main window and the settings dialog drawn to the
# pixel as without it: strip, menu and board where they always are.
#
# Usage: window_options_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE
source "$(dirname "$0")/test_harness.sh"

readonly new_board=".oooo ooooo ooooo ooooo ooooo"

# Starts the program anew with options "$@", once the old one's window is gone.
restart_with() {
    stop_process "$program_pid"
    # The server may hand the next program the same window id.
    poll 5 eval '! window_viewable "$main_id"' || fail "window $main_id outlives its program"
    program_args=("$@")
    start_program
    poll 30 focused_window_titled Kobant || fail "kobant $*: no window titled Kobant with the keyboard within 30 s"
    main_id=$(cat "$work/last_poll")
    read_geometry "$main_id"
    main_x=$win_x main_y=$win_y
}

# The main window's client area (menu bar, strip, board) of the current
# shot, into file $1; the pointer parked where it lights nothing up.
client_shot() {
    xdotool mousemove 0 0
    shoot "$2"
    convert "$shot" -crop "${win_w}x$win_h+$main_x+$main_y" +repage "$1"
}

# The settings dialog, opened from the menu, into file $1 once it is drawn
# as file $2 (empty: as soon as it shows); closed again by Escape. Its text
# box's cursor blinks, so its pixels are compared over a few seconds.
dialog_shot() {
    local want=$2
    open_settings
    read_geometry "$dialog_id"
    dialog_x=$win_x dialog_y=$win_y
    dialog_drawn() {
        xdotool mousemove 0 0
        shoot dialog
        convert "$shot" -crop "${win_w}x$win_h+$dialog_x+$dialog_y" +repage "$1"
        [[ -z $want ]] || regions_equal "$1" "$want"
    }
    poll 3 dialog_drawn "$1" || fail "$3 (see $shot, and $want)"
    [[ -z ${KOBANT_E2E_KEEP-} ]] || { mkdir -p "$KOBANT_E2E_KEEP" && convert "$1" -scale 300% "$KOBANT_E2E_KEEP/$(basename "$1")"; }
    xdotool key Escape
    poll 5 no_window_titled 設定 || fail "Escape left the settings dialog open"
    focus_main_window
}

# A 2 x 2 board from the settings, once the window has its height.
new_board_2_by_2() {
    new_board 2 2
    two_rows_high() {
        read_geometry "$main_id"
        ((win_h == menu_h + strip_px + margin + pitch * 2))
    }
    poll 3 two_rows_high || fail "the 2 x 2 window is $win_h high, menu bar included"
}

# Prints the height of the menu bar above a new board, if the shot shows one.
board_below_a_menu_bar() {
    shoot find
    for ((menu_h = 15; menu_h <= 40; menu_h++)); do
        make_references
        [[ $(board_state 5) == "$new_board" ]] && echo "$menu_h" && return 0
    done
    return 1
}

check "without options: the window and the dialog as every test knows them"
open_main_window 190 226
plain_menu_h=$menu_h
cols=5
expect_client_size 190 226
learn_board_background 5
expect_board plain "$new_board" "the first board"
client_shot "$work/client_plain_5.png" plain_5
dialog_shot "$work/plain_dialog.png" "" "the settings dialog shows nothing"
plain_dialog_offset="$((dialog_x - main_x)) $((dialog_y - main_y))"
new_board_2_by_2
expect_board plain_2 ".o oo" "the 2 x 2 board"
client_shot "$work/client_plain_2.png" plain_2
printf '   5 x 5: %d x %d; 2 x 2: %d x %d; the dialog at %s from the window\n' 190 $((226 + menu_h)) \
    "$win_w" "$win_h" "$plain_dialog_offset"

# Each case: the options, then "same" when the window is drawn as without
# them, "placed X Y" when it is also placed so (its frame's corner), or "fits"
# when the style draws it otherwise and only the board's size and place
# are held.
cases=(
    "-reverse|same"
    "--reverse -name peg|same"
    "-platform xcb|same"
    "-display $DISPLAY|same"
    "-name peg|same"
    "-qwindowgeometry 400x300+40+50|placed 40 50"
    "-qwindowgeometry 100x80|same"
    "-style Fusion|fits"
    "-style Windows|fits"
    "-reverse -style Windows|fits"
)
for entry in "${cases[@]}"; do
    options=${entry%%|*} want=${entry#*|}
    check "kobant $options"
    # shellcheck disable=SC2086 # the options are words
    restart_with $options
    cols=5
    menu_h=$plain_menu_h
    if [[ $want == fits ]]; then
        # A style draws its own menu bar, and may paint the board's
        # background otherwise: find the board below it, then hold the
        # window to it.
        poll 5 board_below_a_menu_bar || fail "kobant $options: no new board below a menu bar (see $shot)"
        menu_h=$(cat "$work/last_poll")
    fi
    expect_client_size 190 226
    expect_board "case" "$new_board" "kobant $options: the first board"
    keep_shot "options${options// /_}"
    [[ $want == fits ]] && continue
    client_shot "$work/client_case_5.png" case_5
    regions_equal "$work/client_case_5.png" "$work/client_plain_5.png" ||
        fail "kobant $options: the 5 x 5 window is not drawn as without options (see $work/client_case_5.png and client_plain_5.png)"
    if [[ $want == placed* ]]; then
        read -r _ x y <<<"$want"
        read_frame_origin "$main_id"
        ((frame_x == x && frame_y == y)) || fail "kobant $options: the window's frame is at $frame_x,$frame_y, not $x,$y"
    fi
    [[ $options == *reverse* ]] || continue
    dialog_shot "$work/case_dialog.png" "$work/plain_dialog.png" "kobant $options: the settings dialog is not drawn as without options"
    [[ "$((dialog_x - main_x)) $((dialog_y - main_y))" == "$plain_dialog_offset" ]] ||
        fail "kobant $options: the dialog is at $((dialog_x - main_x)),$((dialog_y - main_y)) from the window, not $plain_dialog_offset"
    new_board_2_by_2
    expect_board case_2 ".o oo" "kobant $options: the 2 x 2 board"
    client_shot "$work/client_case_2.png" case_2
    regions_equal "$work/client_case_2.png" "$work/client_plain_2.png" ||
        fail "kobant $options: the 2 x 2 window ($win_w x $win_h) is not drawn as without options (see $work/client_case_2.png and client_plain_2.png)"
    keep_shot "options${options// /_}_2_by_2"
done

echo "PASS"
