# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server, a window manager or
# none, the program on it, its windows, and the player's mouse and keyboard,
# all through XTEST.
# Expects $work (a scratch directory), $program and $window_manager
# ("openbox" or "none") to be set.

# The screen as it was is kept with the logs.
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    [[ -n ${DISPLAY-} && -d ${work-} ]] && import -window root "$work/at_failure.png" 2>/dev/null
    exit 1
}

now_ms() { date +%s%3N; }

# How long a wait goes on: a working program, however loaded the machine,
# shows what is awaited well before; only a stuck one reaches this.
readonly stuck_s=60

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
    "${session_env[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
        3>"$number_file" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local deadline=$(($(now_ms) + stuck_s * 1000))
    until grep -qx '[0-9][0-9]*' "$number_file"; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        (($(now_ms) < deadline)) || fail "Xvfb named no display within $stuck_s s: $(cat "$work/xvfb.log")"
        sleep 0.05
    done
    DISPLAY=":$(head -n 1 "$number_file")"
    export DISPLAY
}

# Every process of the session runs with a home, a runtime directory and a
# mark of its own: services that a bus starts on demand leave their parent,
# and the mark finds them when the session ends. "env" so that a command
# started in the background is the job itself.
mkdir -p -m 700 "$work/runtime" "$work/home"
session_env=(env KOBANT_E2E_SESSION="$work" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
    XDG_CACHE_HOME="$work/home/.cache")

# A session bus, as every desktop has: without one, the program's D-Bus
# library starts a bus of its own for the display, which outlives the test.
start_session_bus() {
    local address_file=$work/bus_address
    : >"$address_file"
    "${session_env[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$address_file" >"$work/bus.log" 2>&1 &
    bus_pid=$!
    poll "$stuck_s" grep -q . "$address_file" || fail "the session bus named no address within $stuck_s s: $(cat "$work/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

# Makes the program speak to screen readers: the accessibility bus runs
# before the program starts, as on a desktop with a screen reader on.
start_accessibility() {
    "${session_env[@]}" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$work/a11y_bus.log" 2>&1 || fail "no accessibility bus: $(cat "$work/a11y_bus.log")"
    program_env+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    # Traced, the keys the program hands the screen reader's registry and
    # its answers are written to a11y_keys.log, with the time.
    if [[ ${KOBANT_E2E_XTRACE-} == 1 ]]; then
        "${session_env[@]}" dbus-monitor --address "$(sed -n 's/^ *string "\(.*\)"$/\1/p' "$work/a11y_bus.log")" \
            "interface='org.a11y.atspi.DeviceEventController'" "type='method_return'" "type='error'" \
            >"$work/a11y_keys.log" 2>&1 </dev/null &
    fi
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The player's window manager, with its stock settings: nothing of the
# caller's own desktop may change how it places, frames or focuses.
start_window_manager() {
    case $window_manager in
    none) return 0 ;;
    openbox) ;;
    *) fail "unknown window manager '$window_manager'" ;;
    esac
    local display=$DISPLAY
    [[ ${KOBANT_E2E_XTRACE-} == 1 ]] && display=$(start_xtrace wm)
    "${session_env[@]}" env DISPLAY="$display" openbox --sm-disable >"$work/wm.log" 2>&1 </dev/null &
    wm_pid=$!
    poll "$stuck_s" wm_running || fail "openbox did not take the screen within $stuck_s s: $(cat "$work/wm.log")"
    # Claiming the screen is not the end of its start-up: a window mapped
    # before that can be lost to it.
    "${session_env[@]}" "$(dirname "$pointer_picture")/window_manager_ready" "$stuck_s" ||
        fail "openbox frames no window: $(cat "$work/wm.log")"
}

with_window_manager() { [[ $window_manager != none ]]; }

# Extra words for the program's environment, "NAME=value" each, and its
# command line, set before start_program.
program_env=()
program_args=()

start_program() {
    local display=$DISPLAY traced=()
    # xtrace cannot pass on the shared memory's file descriptors.
    [[ ${KOBANT_E2E_XTRACE-} == 1 ]] && display=$(start_xtrace program) traced=(QT_XCB_NO_MITSHM=1)
    # Nothing from the caller's session may rescale the window or pick
    # another platform.
    "${session_env[@]}" env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_USE_PHYSICAL_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb "${traced[@]}" "${program_env[@]}" "$program" "${program_args[@]}" >"$work/program.log" 2>&1 </dev/null &
    program_pid=$!
}

# With KOBANT_E2E_XTRACE=1 the program and the window manager reach the
# server through xtrace (Debian's xtrace), which writes every request each
# sends and every event each gets, with the time, to xtrace-$1.log: what a
# failure's reader needs to tell a key the program lost from one it never
# got, or a slow window manager from a deaf one. Prints the display to use.
start_xtrace() {
    command -v xtrace >/dev/null || fail "KOBANT_E2E_XTRACE=1, but xtrace is not installed"
    local number
    for ((number = 2000 + RANDOM % 4000; ; number++)); do
        [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || break
    done
    "${session_env[@]}" xtrace -n -k --monotonic-timestamps -D ":$number" -d "$DISPLAY" -o "$work/xtrace-$1.log" \
        >"$work/xtrace-run-$1.log" 2>&1 </dev/null &
    poll "$stuck_s" test -S "/tmp/.X11-unix/X$number" || fail "xtrace made no display :$number: $(cat "$work/xtrace-run-$1.log")"
    printf ':%d' "$number"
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

# The processes of the session, the program first, then whatever else
# carries the session's mark.
stop_session() {
    local pid
    for pid in "${program_pid-}" "${wm_pid-}" "${bus_pid-}"; do
        [[ -n $pid ]] && stop_process "$pid"
    done
    for pid in $(marked_processes); do
        stop_process "$pid"
    done
    [[ -n ${xvfb_pid-} ]] && stop_process "$xvfb_pid"
    program_pid= wm_pid= bus_pid= xvfb_pid=
}

marked_processes() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        grep -qzx "KOBANT_E2E_SESSION=$work" "$environ" 2>/dev/null && basename "$(dirname "$environ")"
    done
    return 0
}

# The program's CPU time in ms and its threads' wake-ups, so far.
program_cpu_ms() { awk '{ printf "%d", $1 / 1000000 }' "/proc/$program_pid/schedstat"; }
program_wakeups() { cat /proc/"$program_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }

# Sets busy_ms and busy_wakeups: what the program spent over $1 seconds.
measure_program() {
    local cpu0 wake0
    cpu0=$(program_cpu_ms) wake0=$(program_wakeups)
    sleep "$1"
    busy_ms=$(($(program_cpu_ms) - cpu0)) busy_wakeups=$(($(program_wakeups) - wake0))
}

# Prints the id of the mapped window whose title is exactly $1. xdotool's
# own matching ignores case (the message boxes' "KOBANT" beside the "Kobant"
# window) and, in a program started without a UTF-8 locale, reads a
# Japanese title garbled; the UTF-8 title it prints is compared instead.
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

# What a failed wait for a window finds instead: the window with the
# keyboard and every window on the screen, with their titles.
windows_now() {
    local id focus titles=()
    focus=$(focused_window) || focus=none
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        titles+=("'$(xdotool getwindowname "$id" 2>/dev/null)' ($id)")
    done
    printf 'the keyboard is with window %s' "$focus"
    [[ $focus =~ ^[0-9]+$ ]] && printf " '%s'" "$(xdotool getwindowname "$focus" 2>/dev/null)"
    printf '; on the screen: %s' "${titles[*]:-nothing}"
    program_running || printf '; the program has ended'
}

# Like visible_window_titled, once the window has the keyboard too. A window
# manager hands it over in its own time after the window shows, and a key
# sent before then goes to the window that had it.
focused_window_titled() {
    local id
    id=$(visible_window_titled "$1") || return 1
    if with_window_manager && [[ $(focused_window) != "$id" ]]; then
        return 1
    fi
    printf '%s\n' "$id"
}

# Sets win_x win_y win_w win_h: the client area of window $1 (the program's
# own window, inside any frame), its place on the screen and its size.
read_geometry() {
    local info
    info=$(xwininfo -id "$1") || fail "xwininfo failed on window $1"
    win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    win_w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    win_h=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Sets frame_x frame_y: the top left of window $1's frame on the screen, the
# client area's own where there is no frame.
read_frame_origin() {
    read_geometry "$1"
    local extents left=0 top=0
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || true
    if [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]]; then
        left=${BASH_REMATCH[1]} top=${BASH_REMATCH[3]}
    fi
    frame_x=$((win_x - left)) frame_y=$((win_y - top))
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

# True while window $1 is minimised, and while it is on the screen.
window_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# What the window manager has done with window $1: its state, whether it
# is on the screen, and the desktop shown.
window_state_now() {
    printf 'window %s is %s and %s; desktop %s is shown' "$1" \
        "$(xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^.*window state: //p')" \
        "$(xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: //p')" \
        "$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | sed 's/.* = //')"
}

# The window that has the keyboard.
focused_window() { xdotool getwindowfocus 2>/dev/null; }

# Pointer input in the main window's coordinates ($main_x, $main_y); back
# once the server has the pointer there.
pointer_to() { xdotool mousemove --sync $((main_x + $1)) $((main_y + $2)); }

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
