# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Orca test: what it asks of the board and the menu. Every
# other end-to-end scenario speaks the player's words of tests/player.
# Expects the harness's session and $cols.

# True while the program shows a popup of its own: its menu, open.
menu_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Cell $1's name as the board gives it to a screen reader.
cell_name() { printf '行 %d 列 %d' $((($1 - 1) / cols + 1)) $((($1 - 1) % cols + 1)); }

# The arrow keys, one a line, that take the cell cursor from cell $1 to
# cell $2: rows first, then columns.
cursor_keys() {
    local row=$((($1 - 1) / cols)) col=$((($1 - 1) % cols))
    local to_row=$((($2 - 1) / cols)) to_col=$((($2 - 1) % cols))
    for ((; row < to_row; row++)); do echo Down; done
    for ((; row > to_row; row--)); do echo Up; done
    for ((; col < to_col; col++)); do echo Right; done
    for ((; col > to_col; col--)); do echo Left; done
}
