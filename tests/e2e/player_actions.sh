# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: what a player does with the main window
# and the settings dialog, in the words of the game.
# Expects the harness's session, $main_id and $cols.

# A window manager gives the keyboard back to the main window when a dialog
# closes, in its own time. Without one nothing does, so click a part of the
# strip that does nothing, as a player would.
main_window_focused() { [[ $(focused_window) == "$main_id" ]]; }
focus_main_window() {
    if with_window_manager; then
        poll "$stuck_s" main_window_focused || fail "the window manager did not give the keyboard back to the main window: $(windows_now)"
        return 0
    fi
    read_geometry "$main_id"
    click_at $((win_w - 3)) $((menu_h + strip_px - 3))
    poll "$stuck_s" main_window_focused || fail "a click on the strip did not give the main window the keyboard: $(windows_now)"
}

# True while the program shows a popup of its own: its menu, open.
menu_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Opens the game menu and waits for it, so that a loaded machine's late
# popup cannot miss the key meant for it.
open_game_menu() {
    focus_main_window
    local pressed_ms
    pressed_ms=$(now_ms)
    xdotool key alt+g
    poll "$stuck_s" menu_open || fail "alt+g opened no menu: no popup of the program is on the screen; $(windows_now)"
    # A menu later than a second says so: a past failure could not tell a
    # late menu from a lost key.
    local took_ms=$(($(now_ms) - pressed_ms))
    ((took_ms < 1000)) || printf '   alt+g: the menu took %d ms to open\n' "$took_ms"
}

# The game menu's command with access key $1.
menu_command() {
    open_game_menu
    xdotool key "$1"
}

open_settings() {
    menu_command o
    poll "$stuck_s" focused_window_titled 設定 || fail "alt+g, o opened no window titled 設定 with the keyboard: $(windows_now)"
    dialog_id=$(cat "$work/last_poll")
}

# A new game by the keyboard: the menu's access keys.
new_game_by_menu() { menu_command s; }

take_back() { menu_command u; }

# The width box has the focus with its text selected, so typing replaces it.
enter_board_size() {
    xdotool type "$1"
    xdotool key Tab
    xdotool type "$2"
    xdotool key Return
    poll "$stuck_s" no_window_titled 設定 || fail "Enter left the settings dialog open: $(windows_now)"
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
