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
# The clock runs fast only from a minute after the program started. At that
# speed every timeout in the program is as much shorter: the 25 s a D-Bus
# call may wait become 12.5 ms, and on a loaded machine the accessibility
# bridge was seen giving up at start-up, which no player meets. The program
# starts and a reader finds it at the real speed, then the clock jumps ahead
# by a minute's worth and runs fast; its seconds count only from a pick-up.
program_env+=(LD_PRELOAD="$faketime_library" FAKETIME="+0 x$speed" FAKETIME_START_AFTER_SECONDS="$stuck_s")

# Waits for the moment the program's clock starts to run fast.
wait_for_the_fast_clock() {
    local started ticks
    started=$(awk '{ print $22 }' "/proc/$program_pid/stat")
    ticks=$(getconf CLK_TCK)
    until awk -v started="$started" -v ticks="$ticks" -v after="$stuck_s" \
        '{ exit !($1 > started / ticks + after + 1) }' /proc/uptime; do
        sleep 0.2
    done
}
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
poll "$stuck_s" reader seconds || fail "no screen reader finds the seconds box: $(cat "$work/last_poll")"

check "a 3 x 1 board, the seconds at 0"
new_board 3 1
expect_client_size 116 78
expect_board three_by_one "oPP" "new 3 x 1 board"
expect_seconds_whole 0
wait_for_the_fast_clock

for target in "${targets[@]}"; do
    if ((target == 32767)); then
        check "the clock runs to its end, 32767 seconds, at $speed times the speed"
        drag_cell 3 3
        # However slowly a loaded machine counts, only a clock that stops
        # short of the end for a minute fails.
        until [[ $(settled_seconds) == 32767 ]]; do
            counted=$(reader seconds) || counted=none
            [[ $counted != "${last_counted-}" ]] && last_counted=$counted moved_ms=$(now_ms)
            (($(now_ms) - moved_ms < stuck_s * 1000)) ||
                fail "the seconds stopped at $counted for $stuck_s s, short of 32767"
        done
        shoot at_limit
        expect_board at_limit "oPP" "the board with its peg put back"
        expect_seconds_whole 32767
        continue
    fi
    check "a game ended when the seconds reach $target, at $speed times the speed"
    read -r -a at_one <<<"$(cell_centre 1)"
    hold_cell_over 3 1
    seen=$(reader release-at "$target" $((main_x + at_one[0])) $((main_y + at_one[1]))) ||
        fail "the seconds never reached $target while the peg was held"
    let_go_ms=$(now_ms)
    poll "$stuck_s" focused_window_titled KOBANT || fail "no end message after the jump 3 -> 1: $(windows_now)"
    # The clock may run on until the release reaches the program, however
    # long a loaded machine takes, but not while the end message is up.
    slack=$((speed * (($(now_ms) - let_go_ms) / 1000 + 1)))
    xdotool key Return
    poll "$stuck_s" no_window_titled KOBANT || fail "Enter did not close the end message: $(windows_now)"
    count=$(settled_seconds) || fail "the seconds still run after the game's end"
    ((count >= seen && count < seen + slack)) || fail "the game ended at $count seconds, let go at $seen"
    expect_board "ended_$count" "Poo" "the board after the last jump"
    expect_seconds_whole "$count"
    # The start button, not the menu: the menus are the keys tests' to
    # play, and on the fast clock an alt+g once opened none, for a cause
    # not found (not Qt's 100 ms wait for focus: an open popup ignores it).
    click_at 23 $((menu_h + 16))
    expect_board "new_after_$count" "oPP" "a new 3 x 1 game"
done

echo "PASS"
