#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole winning games played with drags that each reach the program in one
# burst, press, moves and release within a millisecond or so, as a loaded
# machine or a remote desktop delivers them, while every core of the
# machine is kept busy. Not one jump may be lost: each game must end with
# the last peg in cell 13 and the congratulations.
#
# Usage: burst_drags_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE GAMES
source "$(dirname "$0")/test_harness.sh"
games=${test_args[0]-14}

# A winning game on the new 5 x 5 board, source:landing for each jump.
readonly winning_game=(3:1 5:3 12:2 2:4 4:12 10:8 12:4 14:12 11:13 1:11 16:6 17:9
    4:14 15:13 19:7 6:8 22:14 24:22 21:23 25:15 15:13 8:18 23:13)
readonly new_board=".oooo ooooo ooooo ooooo ooooo"
readonly won_board="..... ..... ..o.. ..... ....."

busy=()
keep_cores_busy() {
    local core
    for ((core = 0; core < $(nproc); core++)); do
        (while :; do :; done) &
        busy+=($!)
    done
}
stop_busy() {
    ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null
    wait "${busy[@]}" 2>/dev/null
    busy=()
}
cleanups+=(stop_busy)

# One xdotool command, so nothing paces the events: press on cell $1, over
# the jumped cell, and let go over cell $2.
burst_drag() {
    local from to
    read -r -a from <<<"$(cell_centre "$1")"
    read -r -a to <<<"$(cell_centre "$2")"
    xdotool mousemove $((main_x + from[0])) $((main_y + from[1])) mousedown 1 \
        mousemove $((main_x + (from[0] + to[0]) / 2)) $((main_y + (from[1] + to[1]) / 2)) \
        mousemove $((main_x + to[0])) $((main_y + to[1])) mouseup 1
}

open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
keep_cores_busy
printf '   %d busy loops beside the program\n' "${#busy[@]}"

drags=0
for ((game = 1; game <= games; game++)); do
    check "game $game: ${#winning_game[@]} burst drags"
    expect_board "game${game}_new" "$new_board" "game $game, before its first drag"
    for jump in "${winning_game[@]}"; do
        burst_drag "${jump%:*}" "${jump#*:}"
        drags=$((drags + 1))
        sleep 0.05
    done
    if ! poll 15 focused_window_titled KOBANT; then
        shoot "game${game}_lost"
        fail "game $game: no end message after its ${#winning_game[@]} jumps; the board reads" \
            "'$(board_state 5)': a jump was lost (see $shot)"
    fi
    xdotool key Return
    poll 5 no_window_titled KOBANT || fail "game $game: Enter did not close the end message"
    focus_main_window
    expect_board "game${game}_won" "$won_board" "game $game, after its end message"
    click_at 23 $((menu_h + 16))
done
expect_board last_new "$new_board" "after the last game's start button"
printf '   %d burst drags, none lost\n' "$drags"
