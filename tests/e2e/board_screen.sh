# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end test: screenshots of the main window, and what
# each board cell shows, told apart by comparison with the program's own
# pictures drawn on the board's background.
#
# A board reads as its rows separated by blanks, one letter a cell:
#   P peg   o hole   s sunken hole (peg lifted)   r raised hole   ? other
# Expects $work, $resources, $main_x, $main_y, $menu_h and $cols to be set.

readonly cell_px=32 pitch=37 margin=5 strip_px=36

shoot() {
    shot=$work/$1.png
    import -window root "$shot"
}

# Cell $1's top left corner, in screen coordinates of the current shot.
cell_x() { printf '%d' $((main_x + margin + pitch * (($1 - 1) % cols))); }
cell_y() { printf '%d' $((main_y + menu_h + strip_px + margin + pitch * (($1 - 1) / cols))); }

# Centre of cell $1 in window coordinates, for the pointer.
cell_centre() {
    printf '%d %d' $((margin + pitch * (($1 - 1) % cols) + cell_px / 2)) \
        $((menu_h + strip_px + margin + pitch * (($1 - 1) / cols) + cell_px / 2))
}

# True when two regions differ in at most $3 pixels. The fuzz stays below
# the step from the background to white, which draws the raised frame.
regions_match() {
    local differing
    differing=$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1) || [[ $? == 1 ]] || return 1
    [[ $differing =~ ^[0-9]+$ ]] && ((differing <= $3))
}

# Draws the cell pictures on the colour of a gap between cells 1 and 2.
make_references() {
    local background
    background=$(convert "$shot" -format "%[pixel:p{$(($(cell_x 1) + cell_px + 2)),$(($(cell_y 1) + 10))}]" info:)
    local name
    for name in pin32 non curpin ok; do
        convert -size ${cell_px}x${cell_px} "xc:$background" "$resources/$name.xpm" -composite \
            "$work/ref_$name.png"
    done
}

cell_state() {
    local region name
    region="${shot}[${cell_px}x${cell_px}+$(cell_x "$1")+$(cell_y "$1")]"
    local -A letter=([pin32]=P [non]=o [curpin]=s [ok]=r)
    for name in pin32 non curpin ok; do
        if regions_match "$region" "$work/ref_$name.png" 8; then
            printf '%s' "${letter[$name]}"
            return
        fi
    done
    printf '?'
}

# The board of the current shot, $1 rows of $cols cells.
board_state() {
    local cell last=$((cols * $1)) text=
    for ((cell = 1; cell <= last; cell++)); do
        text+=$(cell_state "$cell")
        ((cell % cols == 0 && cell < last)) && text+=' '
    done
    printf '%s' "$text"
}

# Takes shot $1 and is true when its board reads $2.
board_shows() {
    shoot "$1"
    local rows=$(($(wc -w <<<"$2")))
    local seen
    seen=$(board_state "$rows")
    printf '%s\n' "$seen"
    [[ $seen == "$2" ]]
}

# Waits up to 5 s for the board to read $2; $3 says what that means.
expect_board() {
    poll 5 board_shows "$1" "$2" ||
        fail "$3: board reads '$(cat "$work/last_poll")', expected '$2' (see $shot)"
}

# True when the top left corner of cell $1, which the lifted peg drawn
# under the pointer leaves uncovered, looks like that of picture $2.
cell_corner_is() {
    local size=14
    regions_match "${shot}[${size}x${size}+$(cell_x "$1")+$(cell_y "$1")]" \
        "$work/ref_$2.png[${size}x${size}+0+0]" 2
}

# The bordered seconds display in the strip, as a region of shot $1.
seconds_region() { printf '%s[36x21+%d+%d]' "$1" $((main_x + 50)) $((main_y + menu_h + 5)); }
