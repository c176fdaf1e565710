#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drags whose release the program never sees: the window minimised or sent
# to another desktop while the button is held, or a menu opened mid-drag
# that takes the release. Each must leave the board exactly as before the
# press, the pointer normal and the program idle.
#
# Usage: lost_release_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE WAY
# WAY: minimise, desktop or menu.
source "$(dirname "$0")/test_harness.sh"
way=${test_args[0]-}
with_window_manager || fail "these drags need a window manager to minimise and switch desktops"

readonly new_board="oPPPP PPPPP PPPPP PPPPP PPPPP"

# After a drag that lost its release: the peg of 13 back, cell 1 a plain
# hole, nothing painted over either, the pointer not the peg, and no drag
# watch left running. $1 names the shot, $2 what happened.
expect_put_back() {
    expect_board "$1" "$new_board" "$2"
    keep_shot "$way-put-back"
    local why
    ! why=$(pointer_is pindrag.xpm) || fail "$2: the pointer still carries the lifted peg"
    # Inside the window again, the pointer is the window's own.
    pointer_to "${cell_13[@]}"
    expect_pointer_back "$normal_pointer" "$2: over the board"
    # The clock ticks once a second; a drag watch left running wakes the
    # program a thousand times.
    measure_program 2
    ((busy_wakeups <= 40 && busy_ms <= 20)) ||
        fail "$2: the program woke $busy_wakeups times and used $busy_ms ms of CPU in 2 s, still watching a drag"
    printf '   idle after: %d wake-ups, %d ms of CPU in 2 s\n' "$busy_wakeups" "$busy_ms"
}

# The drag is under way: cell 13 shows the sunken hole. (What the board
# shows under the pointer is the play test's business.)
expect_peg_lifted() {
    lifted() {
        shoot "$1"
        [[ $(cell_state 13) == s ]]
    }
    poll "$stuck_s" lifted "$1" || fail "the peg of 13 held over 1: cell 13 reads '$(cell_state 13)', not sunken (see $shot)"
}

open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
read -r -a cell_13 <<<"$(cell_centre 13)"
pointer_to "${cell_13[@]}"
normal_pointer=$(pointer_signature)

case $way in
minimise)
    check "the window minimised while a peg is held, the button let go, the window brought back"
    hold_cell_over 13 1
    expect_peg_lifted held
    xdotool windowminimize "$main_id"
    poll "$stuck_s" window_iconic "$main_id" || fail "the window manager did not minimise the window: $(window_state_now "$main_id")"
    release
    xdotool windowactivate "$main_id"
    poll "$stuck_s" window_viewable "$main_id" || fail "the window did not come back: $(window_state_now "$main_id")"
    ;;
desktop)
    check "the window manager's key for the next desktop pressed while a peg is held"
    hold_cell_over 13 1
    expect_peg_lifted held
    pressed_ms=$(now_ms)
    xdotool key ctrl+alt+Right
    poll "$stuck_s" eval '! window_viewable "$main_id"' || fail "ctrl+alt+Right left the window on the screen: $(window_state_now "$main_id")"
    # Each switch's time is kept: a past failure could not tell a slow
    # window manager from a lost key.
    printf '   the window left the screen %d ms after ctrl+alt+Right; %s\n' "$(($(now_ms) - pressed_ms))" "$(window_state_now "$main_id")"
    release
    xdotool key ctrl+alt+Left
    poll "$stuck_s" window_viewable "$main_id" || fail "ctrl+alt+Left did not bring the window back: $(window_state_now "$main_id")"
    ;;
menu)
    check "the menu opened by alt+g while a peg is held, the button let go over it, Escape"
    hold_cell_over 13 1
    expect_peg_lifted held
    open_game_menu
    release
    xdotool key Escape
    ;;
*) fail "no way '$way' to lose a release: minimise, desktop or menu" ;;
esac
expect_put_back back "after the drag ($way)"

# The buttons are up by the time the drag watch asks, but the release may
# still wait in the program's queue: the watch must not put back a peg
# whose drop is on its way.
check "the next jumps land, each taken back and played again"
for ((round = 1; round <= 5; round++)); do
    drag_cell 13 1
    expect_board "jump_$round" "PPPPP PoPPP PPoPP PPPPP PPPPP" "jump $round of 13 -> 1 after the lost release"
    take_back
    expect_board "taken_back_$round" "$new_board" "take-back $round"
done

echo "PASS"
