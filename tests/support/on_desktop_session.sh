#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program of the real windows as a desktop session has them: on
# an X server with a window manager, a session bus and the accessibility bus,
# with Qt's bridge to it on. Offscreen, Qt sends no accessibility events at
# all, and there is no X server to hold the pointer's own state.
# Usage: on_desktop_session.sh WINDOW_MANAGER_READY PROGRAM [ARGS...]
set -uo pipefail
window_manager_ready=$1
shift
for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/kobant-desktop.XXXXXX")
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# Only a stuck server takes a minute to start.
deadline=$((SECONDS + 60))
until grep -qx '[0-9][0-9]*' "$work/display" || ((SECONDS >= deadline)); do sleep 0.05; done
grep -qx '[0-9][0-9]*' "$work/display" || { echo "FAIL: Xvfb named no display within 60 s: $(cat "$work/xvfb.log")"; exit 1; }
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n 1 "$work/display")" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI WAYLAND_DISPLAY

# shellcheck disable=SC2016
dbus-run-session -- bash -c '
    ready=$1
    shift
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    # Until openbox frames windows, a window mapped is lost to it.
    "$ready" 60 || exit 1
    "$@"
    status=$?
    kill "$bus" "$wm" 2>/dev/null
    wait 2>/dev/null
    exit "$status"
' on_desktop_session "$window_manager_ready" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
status=$?
exit "$status"
