#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game without a mouse, followed as a screen reader follows it: the
# real keyboard through XTEST, and a real accessibility client (pyatspi) on
# the program's own accessibility bus. The arrow keys move a cell cursor and
# the reader hears each cell it lands on; Space or Enter picks up and drops;
# Escape puts a held peg back; the won game ends with its message.
#
# Usage: keyboard_reader_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE
source "$(dirname "$0")/test_harness.sh"
with_accessibility=1

readonly new_board=".oooo ooooo ooooo ooooo ooooo"

# Waits for the reader to hear the cursor on cell $1, described $2.
expect_focus() {
    local wanted
    wanted="$(cell_name "$1") | $2"
    poll 3 eval '[[ $(reader focus) == "$wanted" ]]' ||
        fail "the reader's focused cell is '$(reader focus || echo none)', expected '$wanted'"
}

# Waits for the reader's view of the board to be $1 (see accessible_reader.py).
expect_heard_board() {
    local wanted=$1
    poll 3 eval '[[ $(reader board) == "$wanted" ]]' ||
        fail "$2: the reader hears the board as '$(reader board || echo nothing)', expected '$1'"
}

# The focus events heard so far, one a line, by a listener started now.
start_listening() {
    { reader listen 110 >"$work/heard" 2>"$work/listener.log" || true; } &
    listener_pid=$!
    poll 5 grep -q listening "$work/heard" || fail "the accessibility listener did not start: $(cat "$work/listener.log")"
}
stop_listening() { [[ -n ${listener_pid-} ]] && stop_process "$listener_pid"; }
cleanups+=(stop_listening)
heard_last() { grep '^focus ' "$work/heard" | tail -n 1; }
heard_count() { grep -c '^focus ' "$work/heard" || true; }

# Presses arrow key $1 and waits until the reader heard one more focus
# event, on cell $2 described $3.
arrow() {
    local before wanted
    before=$(heard_count)
    xdotool key "$1"
    wanted="focus $(cell_name "$2") | $3"
    heard_it() { (($(heard_count) > before)) && [[ $(heard_last) == "$wanted" ]]; }
    poll 3 heard_it || fail "after $1 the reader heard '$(heard_last)', expected '$wanted'"
}

# The cursor's cell, kept by the test, and the keys that take it to cell $1.
cursor=1
cursor_to() {
    local keys
    mapfile -t keys < <(cursor_keys "$cursor" "$1")
    ((${#keys[@]} == 0)) || xdotool key --delay 30 "${keys[@]}"
    cursor=$1
}

open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
expect_board start "$new_board" "first board"

check "the board has the keyboard from the start: the reader is on cell 1"
poll 10 reader board || fail "no screen reader finds the board: $(cat "$work/last_poll")"
expect_heard_board "$new_board" "a new game"
expect_focus 1 穴

check "the arrow keys move the cursor, the reader hears every cell, the edges hold it"
start_listening
arrow Right 2 ピン
arrow Down 7 ピン
arrow Left 6 ピン
arrow Up 1 穴
arrow Up 1 穴
arrow Left 1 穴
cursor=1

check "Space picks a peg up, Escape puts it back"
cursor_to 3
expect_focus 3 ピン
xdotool key space
expect_heard_board "*o@oo ooooo ooooo ooooo ooooo" "the peg of 3 held"
expect_board held ".o@oo ooooo ooooo ooooo ooooo" "the peg of 3 held"
xdotool key Escape
expect_heard_board "$new_board" "after Escape"
expect_board put_back "$new_board" "after Escape"

check "a whole game by the keys: 23 jumps to one peg"
mapfile -t jumps < <(grep -o '{[0-9]*, [0-9]*}' "$here/../support/SolvedGame.h" | tr -d '{},')
((${#jumps[@]} == 23)) || fail "tests/support/SolvedGame.h holds ${#jumps[@]} jumps, not 23"
last_jump=${jumps[-1]}
for jump in "${jumps[@]}"; do
    read -r from to <<<"$jump"
    cursor_to "$from"
    expect_focus "$from" ピン
    xdotool key space
    cursor_to "$to"
    # The landing hole is marked for the keys as for the mouse.
    expect_focus "$to" 着地できる穴
    xdotool key Return
    # The last one opens the end message, which takes the focus.
    [[ $jump == "$last_jump" ]] || expect_focus "$to" ピン
done

check "the end message congratulates, with one peg left"
poll 5 focused_window_titled KOBANT || fail "no message box titled KOBANT after the last jump"
poll 5 reader message || fail "the reader finds no message box: $(cat "$work/last_poll")"
message=$(reader message)
grep -qx 'おめでとうございます' <<<"$message" || fail "the end message lacks おめでとうございます: $message"
grep -qxF $'残り : \t1個' <<<"$message" || fail "the end message lacks '残り : <tab>1個': $message"
xdotool key Return
poll 5 no_window_titled KOBANT || fail "Enter did not close the end message"
expect_heard_board "..... ..... ..o.. ..... ....." "the board after the game"
expect_board game_over "..... ..... ..o.. ..... ....." "the board after the game"

stop_listening
echo "PASS"
