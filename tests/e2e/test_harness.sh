# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by the end-to-end test of Orca, which takes the arguments
#   WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE [TEST_ARGS...]
# (WINDOW_MANAGER is "openbox" or "none"; the test's own arguments are left
# in test_args). Makes the scratch directory, ends
# every process the test started however it ends, and keeps the screenshots
# and logs of a failure.
set -Eeuo pipefail

(($# >= 4)) || {
    echo "usage: $0 WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE [TEST_ARGS...]" >&2
    exit 2
}
window_manager=$1
program=$2
resources=$3
pointer_picture=$4
test_args=("${@:5}")
# A machine without the tools skips the test; CI has them all and fails on a skip.
needed=(Xvfb xdotool xprop xwininfo import convert dbus-daemon /usr/bin/python3)
[[ $window_manager == none ]] || needed+=("$window_manager")
for tool in "${needed[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }
here=$(dirname "${BASH_SOURCE[0]}")
work=$(mktemp -d "${TMPDIR:-/tmp}/kobant-e2e.XXXXXX")
# shellcheck source-path=SCRIPTDIR
source "$here/x_session.sh"
source "$here/player_actions.sh"

# Commands a test adds to run before the session stops.
cleanups=()

finish() {
    local status=$? cleanup
    for cleanup in "${cleanups[@]}"; do
        $cleanup || true
    done
    stop_session
    if ((status == 0)); then
        rm -rf "$work"
    else
        [[ -s $work/program.log ]] && sed 's/^/program: /' "$work/program.log" >&2
        echo "Screenshots and logs kept in $work" >&2
    fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
[[ -x $program ]] || fail "no program at $program"
[[ -r $resources/pin32.xpm ]] || fail "no pictures in $resources"
[[ -x $pointer_picture ]] || fail "no pointer reader at $pointer_picture"

check() { printf '== %s\n' "$*"; }
