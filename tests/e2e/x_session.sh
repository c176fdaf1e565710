# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end test: a private X server, the program on it,
# its windows, and the player's mouse and keyboard, all through XTEST.
# Expects $work (a scratch directory) to be set.

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

now_ms() { date +%s%3N; }

# Runs "$@" until it succeeds or $1 seconds have passed; the last attempt's
# output is left in $work/last_poll.
poll() {
    local seconds=$1
    shift
    local deadline=$(($(now_ms) + seconds * 1000))
    while true; do
        "$@" >"$work/last_poll" 2>&1 && return 0
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# Another server may hold any fixed display number, so let Xvfb pick one.
# Qt takes 96 dpi under Xvfb anyway; -dpi makes the server say so too, so
# that a Qt which trusted the screen's size would lay out the same.
start_xvfb() {
    local number_file=$work/display_number
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
        3>"$number_file" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local deadline=$(($(now_ms) + 10000))
    until grep -qx '[0-9][0-9]*' "$number_file"; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        (($(now_ms) < deadline)) || fail "Xvfb named no display within 10 s"
        sleep 0.05
    done
    DISPLAY=":$(head -n 1 "$number_file")"
    export DISPLAY
}

start_program() {
    mkdir -m 700 "$work/runtime"
    # Nothing from the caller's session may rescale the window or pick
    # another platform.
    env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_USE_PHYSICAL_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        "$program" >"$work/program.log" 2>&1 </dev/null &
    program_pid=$!
}

program_running() { kill -0 "$program_pid" 2>/dev/null; }

# Asks a process to end, then forces it.
stop_process() {
    local pid=$1 n
    kill "$pid" 2>/dev/null || return 0
    for ((n = 0; n < 40; n++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 0
}

# Prints the id of the mapped window whose title is exactly $1. xdotool's
# own matching ignores case (Qt keeps a hidden "KOBANT" helper beside the
# "Kobant" window) and, in a program started without a UTF-8 locale, reads
# a Japanese title garbled; the UTF-8 title it prints is compared instead.
visible_window_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]]; then
            printf '%s\n' "$id"
            return 0
        fi
    done
    return 1
}

no_window_titled() { ! visible_window_titled "$1" >/dev/null; }

# Sets win_x win_y win_w win_h: the window's place on the screen and size.
# Without a window manager there is no frame, so this is the client area.
read_geometry() {
    local info
    info=$(xwininfo -id "$1") || fail "xwininfo failed on window $1"
    win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    win_w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    win_h=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# True when window $1 tells a window manager it can be neither smaller nor
# larger than it is.
size_is_fixed() {
    local hints fixed="$win_w by $win_h"
    hints=$(xprop -id "$1" WM_NORMAL_HINTS) || return 1
    grep -q "minimum size: $fixed\$" <<<"$hints" && grep -q "maximum size: $fixed\$" <<<"$hints"
}

# True once window $1 is $2 x $3 pixels.
window_sized() {
    read_geometry "$1"
    ((win_w == $2 && win_h == $3))
}

# Pointer input in the main window's coordinates ($main_x, $main_y).
pointer_to() { xdotool mousemove $((main_x + $1)) $((main_y + $2)); }

# Moves with the button held in a few steps, as a hand would, so that the
# program sees the pointer cross the board.
pointer_glide() {
    local x0=$1 y0=$2 x1=$3 y1=$4 step steps=8
    for ((step = 1; step <= steps; step++)); do
        pointer_to $((x0 + (x1 - x0) * step / steps)) $((y0 + (y1 - y0) * step / steps))
        sleep 0.02
    done
}

press_at() {
    pointer_to "$1" "$2"
    sleep 0.05
    xdotool mousedown 1
    sleep 0.05
}

release() {
    xdotool mouseup 1
    sleep 0.05
}

click_at() {
    pointer_to "$1" "$2"
    xdotool click 1
}
