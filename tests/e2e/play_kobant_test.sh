#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program as a player would, on a private Xvfb with a window
# manager or none: only the mouse and keyboard through XTEST, only
# screenshots and the pointer's picture to see the result. At 96 dpi a cell
# is 32 px, the gap 5 px, the strip 36 px.
#
# Usage: play_kobant_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE
source "$(dirname "$0")/test_harness.sh"

check "the window opens with a full board but for the hole in cell 1"
open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
expect_board start ".oooo ooooo ooooo ooooo ooooo" "first board"
cp "$shot" "$work/seconds_zero.png"

check "a dragged peg jumps from 13 over 7 into 1, the pointer carrying it"
read -r -a from <<<"$(cell_centre 13)"
read -r -a to <<<"$(cell_centre 1)"
pointer_to "${from[@]}"
sleep 0.1
normal_pointer=$(pointer_signature)
press_at "${from[@]}"
pointer_glide "${from[@]}" "${to[@]}"
# The pointer carries the lifted peg; the board shows only the cells.
hover_shown() {
    shoot jump_hover
    [[ $(board_state 5) == "^oooo ooooo oo@oo ooooo ooooo" ]]
}
poll 3 hover_shown ||
    fail "with the peg of 13 held over cell 1 the board reads '$(board_state 5)'," \
        "expected 13 sunken, 1 raised and nothing drawn over them (see $shot)"
expect_pointer_carries_peg "over the board"
release
after_jump="ooooo o.ooo oo.oo ooooo ooooo"
expect_board jump "$after_jump" "after the jump 13 -> 1"
expect_pointer_back "$normal_pointer" "after the drop"

check "a peg let go outside the window goes back"
read -r -a from <<<"$(cell_centre 3)"
press_at "${from[@]}"
pointer_glide "${from[@]}" $(outside_window)
expect_board outside_held "oo@oo o.ooo oo.oo ooooo ooooo" "peg of cell 3 held outside the window"
expect_pointer_carries_peg "outside the window"
release
expect_board outside_released "$after_jump" "after letting go outside the window"
! pointer_is pindrag.xpm >/dev/null || fail "the pointer still carries the peg after letting go outside the window"

check "a peg let go over the toolbar strip goes back"
press_at "${from[@]}"
pointer_glide "${from[@]}" 150 $((menu_h + 18))
expect_board strip_held "oo@oo o.ooo oo.oo ooooo ooooo" "peg of cell 3 held over the strip"
expect_pointer_carries_peg "over the strip"
release
expect_board strip_released "$after_jump" "after letting go over the strip"
pointer_to "${from[@]}"
sleep 0.1
expect_pointer_back "$normal_pointer" "back over the board after a put-back"

check "a peg dropped on a hole it cannot jump to goes back"
drag_cell 3 7
expect_board refused "$after_jump" "after dropping the peg of cell 3 on hole 7"
expect_pointer_back "$normal_pointer" "after a refused drop"

check "the settings dialog, by keyboard, makes a 7 x 3 board"
open_settings
read_geometry "$dialog_id"
((win_w == 319 && win_h == 189)) || fail "settings dialog is ${win_w}x$win_h, expected 319x189"
read_frame_origin "$main_id"
main_frame=("$frame_x" "$frame_y")
read_frame_origin "$dialog_id"
((frame_x == main_frame[0] + 20 && frame_y == main_frame[1] + 20)) ||
    fail "settings dialog's frame at $frame_x,$frame_y, expected 20 px right of and below" \
        "the main window's at ${main_frame[0]},${main_frame[1]}"
enter_board_size 7 3
cols=7
expect_client_size 264 152
expect_board seven_by_three ".oooooo ooooooo ooooooo" "new 7 x 3 board"

check "a jump on the 7 x 3 board starts the clock"
drag_cell 15 1
expect_board seven_jump "ooooooo .oooooo .oooooo" "after the jump 15 -> 1"
# Whether the seconds in the current shot look as they did at start-up.
seconds_show_zero() { regions_equal "$(seconds_region "$shot")" "$(seconds_region "$work/seconds_zero.png")"; }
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
expect_board cancelled "ooooooo .oooooo .oooooo" "after cancelling the settings"

check "the start button gives a fresh board"
click_at 23 $((menu_h + 16))
expect_board restarted ".oooooo ooooooo ooooooo" "after the start button"
seconds_show_zero || fail "the seconds do not show 0 after the start button (see $shot)"

check "a width of 000 is refused with a warning, and the box can be typed over"
open_settings
xdotool type 000
xdotool key Return
warning_shown() { focused_window_titled KOBANT >/dev/null && visible_window_titled 設定 >/dev/null; }
poll 5 warning_shown || fail "no warning titled KOBANT over the settings dialog after a width of 000"
xdotool key Return
poll 5 no_window_titled KOBANT || fail "Enter did not close the warning"
visible_window_titled 設定 >/dev/null || fail "the settings dialog closed after refusing a width of 000"
if ! with_window_manager; then
    # Nothing gives the dialog the keyboard back but a click, on a part of it
    # that does nothing. "000" left unselected would take no digit.
    read_geometry "$dialog_id"
    xdotool mousemove $((win_x + win_w - 20)) $((win_y + 10)) click 1
    sleep 0.1
fi
poll 5 focused_window_titled 設定 || fail "the settings dialog did not get the keyboard back from the warning"
enter_board_size 3 1

check "a game played to its end shows the result and locks the board"
cols=3
expect_client_size 116 78
expect_board three_by_one ".oo" "new 3 x 1 board"
drag_cell 3 1
message_box_shown() {
    local id
    id=$(focused_window_titled KOBANT) || return 1
    read_geometry "$id"
    ((win_w >= 100 && win_h >= 50))
}
poll 5 message_box_shown || fail "no message box titled KOBANT after the last jump"
shoot end_message
xdotool key Return
poll 5 no_window_titled KOBANT || fail "Enter did not close the end message"
expect_board game_over "o.." "board after the game's end"
read -r -a from <<<"$(cell_centre 1)"
press_at "${from[@]}"
pointer_glide "${from[@]}" $(outside_window)
sleep 0.3 # a pick-up would show within a frame or two
board_shows locked_held "o.." >/dev/null || fail "the peg of a finished game could be picked up (see $shot)"
! pointer_is pindrag.xpm >/dev/null || fail "the pointer took the peg of a finished game"
release

check "the quit command ends the program with status 0"
menu_command x
program_ended() { ! program_running; }
poll 5 program_ended || fail "the program still runs 5 s after alt+g, x"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program ended with status $status"

echo "PASS"
