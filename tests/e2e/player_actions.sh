# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: what a player does with the main window
# and the settings dialog, in the words of the game.
# Expects the harness's session, $main_id and $cols.

# A window manager gives the keyboard back to the main window when a dialog
# closes. Without one nothing does, so click a part of the strip that does
# nothing, as a player would.
focus_main_window() {
    with_window_manager && return 0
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

# A new game by the keyboard: the menu's access keys.
new_game_by_menu() {
    focus_main_window
    xdotool key alt+g
    sleep 0.2
    xdotool key s
}

take_back() {
    focus_main_window
    xdotool key alt+g
    sleep 0.2
    xdotool key u
}

# The width box has the focus with its text selected, so typing replaces it.
enter_board_size() {
    xdotool type "$1"
    xdotool key Tab
    xdotool type "$2"
    xdotool key Return
    poll 5 no_window_titled 設定 || fail "Enter left the settings dialog open"
}

# A new game on a board $1 wide and $2 high, through the settings dialog.
new_board() {
    open_settings
    enter_board_size "$1" "$2"
    cols=$1
}

# A point 80 px right of the main window, in its coordinates, where no
# window of the program lies.
outside_window() {
    read_geometry "$main_id"
    printf '%d %d' $((win_w + 80)) $((win_h / 2))
}

# Presses on cell $1 and moves, button held, to the centre of cell $2.
hold_cell_over() {
    local from to
    read -r -a from <<<"$(cell_centre "$1")"
    read -r -a to <<<"$(cell_centre "$2")"
    press_at "${from[@]}"
    pointer_glide "${from[@]}" "${to[@]}"
}

# Drags the peg of cell $1 to cell $2 and lets go there.
drag_cell() {
    hold_cell_over "$1" "$2"
    release
}
