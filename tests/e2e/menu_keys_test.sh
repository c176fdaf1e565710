#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keys stay with the board whatever the menu bar did: after every way
# of opening and closing the game menu, and every command chosen from it,
# the arrows, Space and Enter play again, and a screen reader is back on
# the board. While the bar itself holds the keys (Alt alone, or a menu
# closed by Escape) its title is drawn as when its menu is open.
# Each way starts on a fresh program, the board with the keyboard.
#
# Usage: menu_keys_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE
source "$(dirname "$0")/test_harness.sh"
with_accessibility=1

readonly new_board=".oooo ooooo ooooo ooooo ooooo"
readonly jumped="o..oo ooooo ooooo ooooo ooooo"

restart_program() {
    stop_process "$program_pid"
    start_program
    poll 30 focused_window_titled Kobant || fail "no window titled Kobant with the keyboard after a restart"
    main_id=$(cat "$work/last_poll")
    read_geometry "$main_id"
    main_x=$win_x main_y=$win_y
}

# The menu bar's title "ゲーム(G)", as a region of shot $1.
title_region() { printf '%s[60x%d+%d+%d]' "$1" "$menu_h" "$main_x" "$main_y"; }

# The key $1, then a wait for the menu to be open ($2 = open) or closed.
menu_key() {
    xdotool key "$1"
    if [[ $2 == open ]]; then
        poll 5 menu_open || fail "after $1 no menu is open"
    else
        poll 5 eval '! menu_open' || fail "after $1 the menu is still open"
    fi
}

# The title shows that the bar holds the keys: as the open menu draws it.
expect_title_held() {
    title_held() {
        shoot "$1"
        regions_equal "$(title_region "$shot")" "$(title_region "$work/title_open.png")"
    }
    poll 3 title_held "$1" || fail "$2: the menu bar holds the keys but its title does not show it (see $shot)"
    regions_equal "$(title_region "$shot")" "$(title_region "$work/title_plain.png")" &&
        fail "$2: the held title looks as the plain one"
    return 0
}

settings_closed_by() {
    poll 5 focused_window_titled 設定 || fail "alt+g, o opened no window titled 設定"
    xdotool key "$1"
    poll 5 no_window_titled 設定 || fail "$1 left the settings dialog open"
}

# A jump from 3 over 2 into 1, by the keys only; the reader is on the board.
expect_keys_play() {
    poll 5 eval '[[ $(reader focus) == 行* ]]' ||
        fail "$1: the reader is on '$(reader focus || echo nothing)', not on a cell of the board"
    xdotool key --delay 40 Up Up Up Up Left Left Left Left Right Right space Left Left Return
    expect_board "$2" "$jumped" "$1: a jump by the keys from 3 into 1"
}

open_main_window 190 226
cols=5
expect_client_size 190 226
learn_board_background 5
shoot title_plain
menu_key alt+g open
shoot title_open
menu_key Escape closed
xdotool key Escape

ways=(plain_start escape_start escape_settings_cancel escape_settings_ok escape_twice alt_alone take_back
    start_button)
for way in "${ways[@]}"; do
    check "$way"
    restart_program
    expect_board "${way}_new" "$new_board" "$way: a new board"
    case $way in
    plain_start)
        menu_key alt+g open
        menu_key s closed
        ;;
    escape_start | escape_settings_cancel | escape_settings_ok | escape_twice)
        menu_key alt+g open
        menu_key Escape closed
        expect_title_held "${way}_held" "alt+g, Escape"
        case $way in
        escape_start)
            menu_key alt+g open
            menu_key s closed
            ;;
        escape_settings_cancel)
            menu_key alt+g open
            xdotool key o
            settings_closed_by Escape
            ;;
        escape_settings_ok)
            menu_key alt+g open
            xdotool key o
            settings_closed_by Return
            ;;
        escape_twice)
            menu_key alt+g open
            menu_key Escape closed
            xdotool key Escape
            ;;
        esac
        ;;
    alt_alone)
        xdotool key alt
        expect_title_held "${way}_held" "Alt alone"
        xdotool key Escape
        ;;
    take_back)
        expect_keys_play "a first jump" "${way}_first"
        menu_key alt+g open
        menu_key Escape closed
        menu_key alt+g open
        menu_key u closed
        expect_board "${way}_taken_back" "$new_board" "alt+g, Escape, alt+g, u"
        ;;
    start_button)
        menu_key alt+g open
        menu_key Escape closed
        click_at 23 $((menu_h + 16))
        ;;
    esac
    expect_keys_play "$way" "${way}_jumped"
done
