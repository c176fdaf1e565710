#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's answers on the command line, with no display: the help,
# the version, a refused option, no display at all, and a display or a
# platform Qt cannot open. None may end by a signal.
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program without any display; leaves its status in $status and
# its output in $work/out and $work/err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" "${arguments[@]}" \
        >"$work/out" 2>"$work/err" </dev/null
    status=$?
}
expect() { # status, stdout, stderr, what
    [ "$status" = "$1" ] || fail "$4: exit status $status, expected $1"
    [ "$(cat "$work/out")" = "$2" ] || fail "$4: printed '$(cat "$work/out")', expected '$2'"
    [ "$(cat "$work/err")" = "$3" ] || fail "$4: said '$(cat "$work/err")' on stderr, expected '$3'"
}
usage=$(env -u DISPLAY "$program" --help)

arguments=(--version) && run && expect 0 "kobant $version" "" "--version"
arguments=(--help) && run && expect 0 "$usage" "" "--help"
case $usage in "Usage: kobant "*) ;; *) fail "--help begins '${usage%%$'\n'*}'" ;; esac
arguments=(--frobnicate) && run && expect 2 "" "kobant: unknown option '--frobnicate'"$'\n'"$usage" "an unknown option"
arguments=(-platform) && run && expect 2 "" "kobant: option '-platform' needs a value"$'\n'"$usage" "-platform alone"
arguments=() && run && expect 1 "" "kobant: no display: set DISPLAY or WAYLAND_DISPLAY" "no display"
arguments=() && run DISPLAY= WAYLAND_DISPLAY= && expect 1 "" "kobant: no display: set DISPLAY or WAYLAND_DISPLAY" \
    "empty DISPLAY and WAYLAND_DISPLAY"

number=4242
while [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null; do
    number=$((number + 1))
done
# In the caller's locale, and in one that is not UTF-8 (C, as where none is
# set), where Qt 6.8 speaks of the locale before it tries the display.
for locale in "" C; do
    in=${locale:+ in the $locale locale}
    set_locale=()
    [ -z "$locale" ] || set_locale=(LC_ALL="$locale")

    # A display nobody serves: Qt's fatal start-up message becomes one line.
    arguments=() && run "${set_locale[@]}" DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    [ "$status" = 1 ] || fail "unserved display :$number$in: exit status $status, expected 1"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "unserved display :$number$in: said more than one line: $(cat "$work/err")"
    grep -q "^kobant: cannot open the display: .*:$number" "$work/err" ||
        fail "unserved display :$number$in: said '$(cat "$work/err")'"

    # Qt reads -platform itself: a platform it does not have is its fatal error.
    arguments=(-platform no-such-platform) && run "${set_locale[@]}"
    [ "$status" = 1 ] || fail "-platform no-such-platform$in: exit status $status, expected 1"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^kobant: cannot open the display: .*no-such-platform' "$work/err" ||
        fail "-platform no-such-platform$in: said '$(cat "$work/err")'"
done

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
echo "command line ok"
