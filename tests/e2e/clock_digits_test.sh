#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The seconds box shows every count whole, however many digits it has. The
# program runs on a sped-up clock (libfaketime); a game on the 3 x 1 board
# ends with the one jump 3 -> 1, let go the moment the seconds reach a
# target, so the count stays on show; a screen reader tells the exact count,
# and the box's pixels must hold that many glyphs, clear of its left edge.
# A target of 32767 is the clock's own end: the count stops there by itself.
#
# Usage: clock_digits_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE SPEED TARGET...
# With KOBANT_E2E_KEEP set to a directory, the box at each count is saved
# there, magnified.
source "$(dirname "$0")/test_harness.sh"
speed=${test_args[0]-}
targets=("${test_args[@]:1}")
[[ $speed =~ ^[0-9]+$ ]] && ((${#targets[@]} > 0)) || fail "usage: ... SPEED TARGET..."

# The library itself rather than the faketime command, which would stand
# between the test and the program's process.
faketime_library=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n 1) ||
    { echo "SKIP: no libfaketime (Debian: faketime)"; exit 77; }
program_env+=(LD_PRELOAD="$faketime_library" FAKETIME="+0 x$speed")
# A sanitizer's runtime would refuse to come after libfaketime.
[[ -n ${ASAN_OPTIONS-} ]] && program_env+=(ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0")
with_accessibility=1

# The box of the current shot shows $1 whole: as many glyphs as digits, none
# touching the border.
expect_seconds_whole() {
    local count=$1 first glyphs
    read -r first glyphs <<<"$(seconds_ink "$(seconds_region "$shot")")"
    if [[ -n ${KOBANT_E2E_KEEP-} ]]; then
        mkdir -p "$KOBANT_E2E_KEEP"
        convert "$(seconds_region "$shot")" -scale 800% "$KOBANT_E2E_KEEP/seconds-$count.png"
    fi
    ((glyphs == ${#count})) ||
        fail "at $count seconds the box shows $glyphs glyphs, not ${#count} (see $shot)"
    [[ $first != - ]] && ((first >= 2)) ||
        fail "at $count seconds the digits touch the box's left edge, with no clear column between them and the border (see $shot)"
    printf '   %s seconds: %d glyphs, the first ink %d px inside the border\n' "$count" "$glyphs" "$first"
}

# The seconds a reader hears, once they stay put for a moment.
settled_seconds() {
    local first second
    first=$(reader seconds) || return 1
    sleep 0.3
    second=$(reader seconds) || return 1
    [[ $first == "$second" ]] && printf '%s\n' "$first"
}

open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
poll 10 reader seconds || fail "no screen reader finds the seconds box: $(cat "$work/last_poll")"

check "a 3 x 1 board, the seconds at 0"
new_board 3 1
expect_client_size 116 78
expect_board three_by_one ".oo" "new 3 x 1 board"
expect_seconds_whole 0

for target in "${targets[@]}"; do
    if ((target == 32767)); then
        check "the clock runs to its end, 32767 seconds, at $speed times the speed"
        drag_cell 3 3
        poll 90 eval '[[ $(settled_seconds) == 32767 ]]' ||
            fail "the seconds did not stop at 32767 but read '$(reader seconds)'"
        shoot at_limit
        expect_board at_limit ".oo" "the board with its peg put back"
        expect_seconds_whole 32767
        continue
    fi
    check "a game ended when the seconds reach $target, at $speed times the speed"
    read -r -a at_one <<<"$(cell_centre 1)"
    hold_cell_over 3 1
    seen=$(reader release-at "$target" $((main_x + at_one[0])) $((main_y + at_one[1]))) ||
        fail "the seconds never reached $target while the peg was held"
    let_go_ms=$(now_ms)
    poll 5 focused_window_titled KOBANT || fail "no end message after the jump 3 -> 1"
    # The clock may run on until the release reaches the program, however
    # long a loaded machine takes, but not while the end message is up.
    slack=$((speed * (($(now_ms) - let_go_ms) / 1000 + 1)))
    xdotool key Return
    poll 5 no_window_titled KOBANT || fail "Enter did not close the end message"
    count=$(settled_seconds) || fail "the seconds still run after the game's end"
    ((count >= seen && count < seen + slack)) || fail "the game ended at $count seconds, let go at $seen"
    expect_board "ended_$count" "o.." "the board after the last jump"
    expect_seconds_whole "$count"
    new_game_by_menu
    expect_board "new_after_$count" ".oo" "a new 3 x 1 game"
done

echo "PASS"
