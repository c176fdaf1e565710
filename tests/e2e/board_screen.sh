# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: screenshots of the main window, and what
# each board cell shows, told apart by exact comparison with the program's
# own pictures drawn on the board's background.
#
# A board reads as its rows separated by blanks, one letter a cell, in the
# letters of every test (tests/support/BoardText.h):
#   o peg   . hole   @ sunken hole (peg lifted)   ^ raised hole
#   ? anything else, however close to one of these: a cell with a single
#     pixel astray is not the picture the program should show.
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

# The decoded pixels of an image ("file.png", or "file.png[WxH+X+Y]" for a
# region of it), as 8-bit RGB bytes. The tests compare these, never an
# image tool's digests or printed values, whose forms differ between its
# versions (one reads a grey PNG back as Gray and digests it otherwise).
rgb_pixels() { convert "$@" -alpha off -colorspace sRGB -depth 8 rgb:-; }

# Pixel $2,$3 of image $1 as a colour ImageMagick reads: "rgb(R,G,B)".
pixel_colour() {
    rgb_pixels "$1[1x1+$2+$3]" | od -An -v -tu1 | awk '{ printf "rgb(%d,%d,%d)", $1, $2, $3 }'
}

# Each picture as the board shows it: on the colour of a gap between cells 1
# and 2. ref_digest holds the digest of its pixels; ref_NAME.png is for people.
declare -A ref_digest=()
make_references() {
    local background name
    background=$(pixel_colour "$shot" $(($(cell_x 1) + cell_px + 2)) $(($(cell_y 1) + 10)))
    for name in pin32 non curpin ok; do
        convert -size ${cell_px}x${cell_px} "xc:$background" "$resources/$name.xpm" -composite \
            -alpha off -depth 8 "PNG24:$work/ref_$name.png"
        ref_digest[$name]=$(rgb_pixels -size ${cell_px}x${cell_px} "xc:$background" "$resources/$name.xpm" -composite |
            sha256sum | cut -d' ' -f1)
    done
}

# The letter for each of cells $1 ... $2 of the current shot, one line each.
cell_letters() {
    local cell crops=() count=$(($2 - $1 + 1)) cell_bytes=$((cell_px * cell_px * 3))
    for ((cell = $1; cell <= $2; cell++)); do
        crops+=('(' mpr:shot -crop "${cell_px}x${cell_px}+$(cell_x "$cell")+$(cell_y "$cell")" +repage ')')
    done
    local -A letter=()
    letter[${ref_digest[pin32]}]=o letter[${ref_digest[non]}]=.
    letter[${ref_digest[curpin]}]=@ letter[${ref_digest[ok]}]=^
    # Every crop's pixels, one after the other.
    convert "$shot" -write mpr:shot +delete "${crops[@]}" -alpha off -colorspace sRGB -depth 8 rgb:- >"$work/cells.rgb"
    if (($(stat -c %s "$work/cells.rgb") != count * cell_bytes)); then
        # A crop off the screen is smaller: no cell can be told.
        for ((cell = 0; cell < count; cell++)); do echo '?'; done
        return
    fi
    local digest
    split -b "$cell_bytes" --filter=sha256sum "$work/cells.rgb" | while read -r digest _; do
        printf '%s\n' "${letter[$digest]-?}"
    done
}

cell_state() { cell_letters "$1" "$1"; }

# The board of the current shot, $1 rows of $cols cells.
board_state() {
    local last=$((cols * $1)) n=0 text= letter
    while read -r letter; do
        ((n > 0 && n % cols == 0)) && text+=' '
        text+=$letter
        n=$((n + 1))
    done < <(cell_letters 1 "$last")
    printf '%s' "$text"
}

# Takes shot $1 and is true when its board reads $2.
board_shows() {
    shoot "$1"
    local rows=$(($(wc -w <<<"$2")))
    local seen
    seen=$(board_state "$rows")
    printf '%s\n' "$seen"
    # Kept for the reader of a failure.
    printf '%s: %s\n' "$(basename "$shot")" "$seen" >>"$work/readings"
    [[ $seen == "$2" ]]
}

# Waits for the board to read $2; $3 says what that means.
expect_board() {
    poll "$stuck_s" board_shows "$1" "$2" ||
        fail "$3: board reads '$(cat "$work/last_poll")', expected '$2' (see $shot)"
}

# The width and height of image or region $1, as "W H".
image_size() { convert "$1" -format '%w %h' info:; }

# True when two regions ("file.png[WxH+X+Y]") are the same pixels.
regions_equal() {
    [[ $(image_size "$1") == "$(image_size "$2")" ]] && cmp -s <(rgb_pixels "$1") <(rgb_pixels "$2")
}

# Every pixel of image or region $1, one line each: "X Y R G B".
pixel_table() {
    local width
    read -r width _ <<<"$(image_size "$1")"
    rgb_pixels "$1" | od -An -v -tu1 -w3 | awk -v w="$width" '{ print (NR - 1) % w, int((NR - 1) / w), $1, $2, $3 }'
}

# The bordered seconds display in the strip, as a region of shot $1.
seconds_region() { printf '%s[36x21+%d+%d]' "$1" $((main_x + 50)) $((main_y + menu_h + 5)); }

# The ink inside the seconds display's one-pixel border, in region $1:
# prints the first column with any ink (1 is the inner edge) and the number
# of glyphs: runs of columns with a dark stroke, parted by columns without
# one, so that the faint edges of neighbouring digits do not join them.
# "- 0" for an empty box. Any ink is anything darker than light grey, so the
# faint edge of a digit cut by the border counts.
seconds_ink() {
    # Grey as Rec. 709 luma of the stored values.
    pixel_table "$1" | awk '
        $1 < 1 || $1 > 34 || $2 < 1 || $2 > 19 { next }
        { grey = 0.2126 * $3 + 0.7152 * $4 + 0.0722 * $5 }
        grey < 200 { inked[$1 + 0] = 1 }
        grey < 140 { stroke[$1 + 0] = 1 }
        END {
            first = "-"; glyphs = 0
            for (x = 1; x <= 34; x++) {
                if ((x in inked) && first == "-") first = x
                if ((x in stroke) && !((x - 1) in stroke)) glyphs++
            }
            print first, glyphs
        }'
}
