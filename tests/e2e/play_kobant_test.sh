#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program as a player would, on a private Xvfb with no window
# manager: only the mouse and keyboard through XTEST, only screenshots to
# see the result. At 96 dpi a cell is 32 px, the gap 5 px, the strip 36 px.
#
# Usage: play_kobant_test.sh PROGRAM RESOURCES_DIR
set -Eeuo pipefail
for tool in Xvfb xdotool xprop xwininfo import convert compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

program=$1
resources=$2
here=$(dirname "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/kobant-e2e.XXXXXX")
# shellcheck source-path=SCRIPTDIR
source "$here/x_session.sh"
source "$here/board_screen.sh"

finish() {
    local status=$?
    [[ -n ${program_pid-} ]] && stop_process "$program_pid"
    [[ -n ${xvfb_pid-} ]] && stop_process "$xvfb_pid"
    if ((status == 0)); then
        rm -rf "$work"
    else
        [[ -s $work/program.log ]] && sed 's/^/program: /' "$work/program.log" >&2
        echo "Screenshots and logs kept in $work" >&2
    fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
[[ -x $program ]] || fail "no program at $program"
[[ -r $resources/pin32.xpm ]] || fail "no pictures in $resources"

check() { printf '== %s\n' "$*"; }

# Waits for the client area below the menu bar to be $1 x $2.
expect_client_size() {
    poll 3 window_sized "$main_id" "$1" $(($2 + menu_h)) ||
        fail "main window is ${win_w}x$((win_h - menu_h)) below the menu bar, expected $1x$2"
    main_x=$win_x main_y=$win_y
    size_is_fixed "$main_id" ||
        fail "the size hints of the ${win_w}x$win_h main window let it be resized:" \
            "$(xprop -id "$main_id" WM_NORMAL_HINTS)"
}

# Nothing gives the keyboard back to the main window after a dialog here,
# so click a part of the strip that does nothing, as a player would.
focus_main_window() {
    read_geometry "$main_id"
    click_at $((win_w - 3)) $((menu_h + strip_px - 3))
    sleep 0.1
}

open_settings() {
    focus_main_window
    xdotool key alt+g
    sleep 0.2
    xdotool key o
    poll 5 visible_window_titled 設定 || fail "alt+g, o opened no window titled 設定"
    dialog_id=$(cat "$work/last_poll")
}

# The width box has the focus with its text selected, so typing replaces it.
enter_board_size() {
    xdotool type "$1"
    xdotool key Tab
    xdotool type "$2"
    xdotool key Return
    poll 5 no_window_titled 設定 || fail "Enter left the settings dialog open"
}

# Drags the peg of cell $1 to cell $2 and lets go there.
drag_cell() {
    local from to
    read -r -a from <<<"$(cell_centre "$1")"
    read -r -a to <<<"$(cell_centre "$2")"
    press_at "${from[@]}"
    pointer_glide "${from[@]}" "${to[@]}"
    release
}

start_xvfb
start_program

check "the window opens with a full board but for the hole in cell 1"
poll 10 visible_window_titled Kobant ||
    fail "no window titled Kobant within 10 s$(program_running || echo ', the program has ended')"
main_id=$(cat "$work/last_poll")
read_geometry "$main_id"
menu_h=$((win_h - 226))
((menu_h >= 15 && menu_h <= 40)) || fail "window height $win_h leaves an implausible menu bar of $menu_h px"
cols=5
expect_client_size 190 226
# The pictures are drawn on the board's colour, read once the board is painted.
references_fit() {
    shoot start
    make_references
    [[ $(board_state 5) != *'?'* ]]
}
poll 5 references_fit || fail "the board's cells are not all pegs or holes (see $shot)"
expect_board start "oPPPP PPPPP PPPPP PPPPP PPPPP" "first board"
cp "$shot" "$work/seconds_zero.png"

check "a dragged peg jumps from 13 over 7 into 1"
read -r -a from <<<"$(cell_centre 13)"
read -r -a to <<<"$(cell_centre 1)"
press_at "${from[@]}"
# Held in the landing cell's lower right corner, the lifted peg drawn under
# the pointer leaves the cell's top left corner, and its raised frame, in sight.
corner=($((to[0] + 14)) $((to[1] + 14)))
pointer_glide "${from[@]}" "${corner[@]}"
hover_shown() {
    shoot jump_hover
    [[ $(cell_state 13) == s ]] && cell_corner_is 1 ok
}
poll 3 hover_shown ||
    fail "with the peg held over cell 1, cell 13 reads '$(cell_state 13)', expected 's', and cell 1's corner" \
        "$(cell_corner_is 1 ok && echo shows || echo lacks) the raised frame (see $shot)"
pointer_glide "${corner[@]}" "${to[@]}"
release
after_jump="PPPPP PoPPP PPoPP PPPPP PPPPP"
expect_board jump "$after_jump" "after the jump 13 -> 1"

check "a peg let go outside the window goes back"
read -r -a from <<<"$(cell_centre 3)"
press_at "${from[@]}"
pointer_glide "${from[@]}" $((600 - main_x)) $((600 - main_y))
expect_board outside_held "PPsPP PoPPP PPoPP PPPPP PPPPP" "peg of cell 3 held outside the window"
release
expect_board outside_released "$after_jump" "after letting go outside the window"

check "a peg let go over the toolbar strip goes back"
press_at "${from[@]}"
pointer_glide "${from[@]}" 150 $((menu_h + 18))
expect_board strip_held "PPsPP PoPPP PPoPP PPPPP PPPPP" "peg of cell 3 held over the strip"
release
expect_board strip_released "$after_jump" "after letting go over the strip"

check "a peg dropped on a hole it cannot jump to goes back"
drag_cell 3 7
expect_board refused "$after_jump" "after dropping the peg of cell 3 on hole 7"

check "the settings dialog, by keyboard, makes a 7 x 3 board"
open_settings
read_geometry "$dialog_id"
((win_w == 319 && win_h == 189)) || fail "settings dialog is ${win_w}x$win_h, expected 319x189"
((win_x == main_x + 20 && win_y == main_y + 20)) ||
    fail "settings dialog at $win_x,$win_y, expected 20 px right of and below the main window at $main_x,$main_y"
enter_board_size 7 3
cols=7
expect_client_size 264 152
expect_board seven_by_three "oPPPPPP PPPPPPP PPPPPPP" "new 7 x 3 board"

check "a jump on the 7 x 3 board starts the clock"
drag_cell 15 1
expect_board seven_jump "PPPPPPP oPPPPPP oPPPPPP" "after the jump 15 -> 1"
# Whether the seconds in the current shot look as they did at start-up.
seconds_show_zero() { regions_match "$(seconds_region "$shot")" "$(seconds_region "$work/seconds_zero.png")" 0; }
clock_moved() {
    shoot seconds
    ! seconds_show_zero
}
poll 3 clock_moved || fail "the seconds still show 0 three seconds after the first pick-up (see $shot)"

check "Escape leaves the settings dialog without touching the game"
open_settings
xdotool type 9
xdotool key Escape
poll 5 no_window_titled 設定 || fail "Escape left the settings dialog open"
expect_client_size 264 152
expect_board cancelled "PPPPPPP oPPPPPP oPPPPPP" "after cancelling the settings"

check "the start button gives a fresh board"
click_at 23 $((menu_h + 16))
expect_board restarted "oPPPPPP PPPPPPP PPPPPPP" "after the start button"
seconds_show_zero || fail "the seconds do not show 0 after the start button (see $shot)"

check "a width of 000 is refused with a warning, and the box can be typed over"
open_settings
xdotool type 000
xdotool key Return
warning_shown() { visible_window_titled KOBANT >/dev/null && visible_window_titled 設定 >/dev/null; }
poll 5 warning_shown || fail "no warning titled KOBANT over the settings dialog after a width of 000"
xdotool key Return
poll 5 no_window_titled KOBANT || fail "Enter did not close the warning"
visible_window_titled 設定 >/dev/null || fail "the settings dialog closed after refusing a width of 000"
# Without a window manager the dialog gets the keyboard back only by a click,
# on a part of it that does nothing. "000" left unselected would take no digit.
read_geometry "$dialog_id"
xdotool mousemove $((win_x + win_w - 20)) $((win_y + 10)) click 1
sleep 0.1
enter_board_size 3 1

check "a game played to its end shows the result and locks the board"
cols=3
expect_client_size 116 78
expect_board three_by_one "oPP" "new 3 x 1 board"
drag_cell 3 1
message_box_shown() {
    local id
    id=$(visible_window_titled KOBANT) || return 1
    read_geometry "$id"
    ((win_w >= 100 && win_h >= 50))
}
poll 5 message_box_shown || fail "no message box titled KOBANT after the last jump"
shoot end_message
xdotool key Return
poll 5 no_window_titled KOBANT || fail "Enter did not close the end message"
expect_board game_over "Poo" "board after the game's end"
read -r -a from <<<"$(cell_centre 1)"
press_at "${from[@]}"
pointer_glide "${from[@]}" $((600 - main_x)) $((600 - main_y))
sleep 0.3 # a pick-up would show within a frame or two
board_shows locked_held "Poo" >/dev/null || fail "the peg of a finished game could be picked up (see $shot)"
release

check "the quit command ends the program with status 0"
focus_main_window
xdotool key alt+g
sleep 0.2
xdotool key x
program_ended() { ! program_running; }
poll 5 program_ended || fail "the program still runs 5 s after alt+g, x"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program ended with status $status"

echo "PASS"
