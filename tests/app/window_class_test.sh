#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private Xvfb: its window's class is the app ID, as
# the desktop entry's StartupWMClass says, and Qt's own -name, -platform and
# -display options still reach Qt. Exits 77 (skipped) when a tool it needs is missing.
# Usage: window_class_test.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
program=$1
desktop=$2
for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid= program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log"
    exit 1
}
# Retries "$@" for up to ten seconds.
within_10s() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# -noreset: when the last client goes, a server that resets refuses the
# next one for a while, and the program starts again right after a stop.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
within_10s grep -q '^[0-9]' "$work/display" || fail "Xvfb named no display"
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -m 700 "$work/runtime"

window_class() { # the WM_CLASS of the mapped window titled Kobant
    local id
    id=$(xdotool search --onlyvisible --name '^Kobant$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && xprop -id "$id" WM_CLASS >"$work/class" 2>/dev/null
}
start() {
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        "$program" "$@" >"$work/program.log" 2>&1 </dev/null &
    program_pid=$!
    within_10s window_class || fail "no window titled Kobant within 10 s (kobant $*)"
}
stop() { kill "$program_pid" && wait "$program_pid" 2>/dev/null; program_pid=; }

wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

start
expected="WM_CLASS(STRING) = \"$(basename "$program")\", \"$wm_class\""
[ "$(cat "$work/class")" = "$expected" ] || fail "window class is '$(cat "$work/class")', expected '$expected'"
stop

start -platform xcb -name peg
expected="WM_CLASS(STRING) = \"peg\", \"$wm_class\""
[ "$(cat "$work/class")" = "$expected" ] || fail "with -name peg the class is '$(cat "$work/class")', expected '$expected'"
stop

# -display names the display when the environment does not.
display=$DISPLAY
start_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        "$program" -display "$display" >"$work/program.log" 2>&1 </dev/null &
    program_pid=$!
    within_10s window_class || fail "no window titled Kobant within 10 s (kobant -display $display, no DISPLAY)"
}
start_without_display
stop
[ -s "$work/program.log" ] && fail "the program said something"

# Nor in a locale that is not UTF-8, where Qt 6.8 would speak of it.
start_in_c_locale() {
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C XDG_RUNTIME_DIR="$work/runtime" \
        "$program" >"$work/program.log" 2>&1 </dev/null &
    program_pid=$!
    within_10s window_class || fail "no window titled Kobant within 10 s (kobant in the C locale)"
}
start_in_c_locale
stop
[ -s "$work/program.log" ] && fail "the program said something in the C locale"
echo "window class ok"
