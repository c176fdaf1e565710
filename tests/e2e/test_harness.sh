# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by every end-to-end test, which takes the arguments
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
source "$here/board_screen.sh"
source "$here/player_actions.sh"

# Commands a test adds to run before the session stops.
cleanups=()

finish() {
    local status=$? cleanup
    trap - ERR
    set +e
    for cleanup in "${cleanups[@]}"; do
        $cleanup || true
    done
    stop_session
    if ((status == 0)); then
        rm -rf "$work"
    else
        print_evidence >&2
        keep_evidence >&2
    fi
}

# What a failure leaves for its reader in the test's own output: the last
# boards read, what the board showed at the failure, the session's logs.
print_evidence() {
    if [[ -s $work/readings ]]; then
        echo "The last boards read (shot: cells):"
        uniq -c "$work/readings" | tail -n 5 | sed -E 's/^ *([0-9]+) (.*)/   \2 (read \1 times)/'
    fi
    local rows
    rows=$(tail -n 1 "$work/readings" 2>/dev/null | awk -F': ' '{ print split($2, r, " ") }')
    if [[ -n ${rows-} && -n ${cols-} && -n ${main_id-} && -s $work/at_failure.png ]]; then
        shot=$work/at_failure.png
        echo "The board at the failure: $(board_state "$rows" 2>/dev/null)"
    fi
    local log
    for log in program wm xvfb bus; do
        [[ -s $work/$log.log ]] && tail -n 60 "$work/$log.log" | sed "s/^/$log: /"
    done
    return 0
}

# The screenshots and logs go where the run's reader looks: the folder
# KOBANT_E2E_EVIDENCE names (the build folder's, from ctest), else the
# scratch directory stays. A build whose folder is thrown away (sbuild) sets
# KOBANT_E2E_PRINT_EVIDENCE=1: the failure's last shots and logs are then
# printed too, packed, to be unpacked from the build log.
keep_evidence() {
    rm -rf "$work/runtime"
    local kept=$work
    if [[ -n ${KOBANT_E2E_EVIDENCE-} ]] && mkdir -p "$KOBANT_E2E_EVIDENCE" 2>/dev/null; then
        kept=$KOBANT_E2E_EVIDENCE/$(date +%Y%m%dT%H%M%S)-$$
        mv "$work" "$kept" || kept=$work
    fi
    echo "Screenshots and logs kept in $kept"
    [[ ${KOBANT_E2E_PRINT_EVIDENCE-} == 1 ]] || return 0
    local files
    mapfile -t files < <(cd "$kept" && { ls -t -- *.png 2>/dev/null | head -n 6; ls -- *.log readings 2>/dev/null; })
    echo "----- BEGIN KOBANT E2E EVIDENCE (tar.xz, base64) -----"
    echo "(unpack: sed -n '/^----- BEGIN KOBANT/,/^----- END KOBANT/p' LOG | sed '1,2d;\$d' | base64 -d | tar -xJ)"
    tar -C "$kept" -cJf - "${files[@]}" | base64 -w 76
    echo "----- END KOBANT E2E EVIDENCE -----"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
[[ -x $program ]] || fail "no program at $program"
[[ -r $resources/pin32.xpm ]] || fail "no pictures in $resources"
[[ -x $pointer_picture ]] || fail "no pointer reader at $pointer_picture"

check() { printf '== %s\n' "$*"; }

# With KOBANT_E2E_KEEP set to a directory, keeps the main window of the
# current shot there as $1.png, three times its size, to be looked at.
keep_shot() {
    [[ -n ${KOBANT_E2E_KEEP-} ]] || return 0
    read_geometry "$main_id"
    mkdir -p "$KOBANT_E2E_KEEP"
    convert "$shot" -crop "${win_w}x${win_h}+$win_x+$win_y" +repage -scale 300% "$KOBANT_E2E_KEEP/$1.png"
}

# The pointer is the picture $1 of the resources, pixel for pixel.
pointer_is() { "$pointer_picture" is "$resources/$1"; }
# The pointer as one line, to tell later whether it is back.
pointer_signature() { "$pointer_picture" print; }

# Waits for the pointer to carry the lifted peg; $1 says where it is.
expect_pointer_carries_peg() {
    poll "$stuck_s" pointer_is pindrag.xpm ||
        fail "$1 the pointer is not the lifted peg: $(cat "$work/last_poll")"
}

# Waits for the pointer to be $1 (a signature) again; $2 says when.
expect_pointer_back() {
    pointer_back() { [[ $(pointer_signature) == "$1" ]]; }
    poll "$stuck_s" pointer_back "$1" || fail "$2 the pointer is '$(pointer_signature)', not the normal '$1'"
}

# What a screen reader hears: accessible_reader.py's commands.
reader() { "${session_env[@]}" /usr/bin/python3 "$here/accessible_reader.py" "$@"; }

# Starts the server, the session bus, the accessibility bus when
# $with_accessibility is 1, the window manager and the program, and waits
# for the main window: sets main_id, main_x, main_y and menu_h (the menu
# bar's height, from a window of $1 x $2 below it).
with_accessibility=0
open_main_window() {
    start_xvfb
    start_session_bus
    ((with_accessibility)) && start_accessibility
    start_window_manager
    start_program
    poll "$stuck_s" focused_window_titled Kobant ||
        fail "no window titled Kobant$(with_window_manager && echo ' with the keyboard') within $stuck_s s: $(windows_now)"
    main_id=$(cat "$work/last_poll")
    read_geometry "$main_id"
    menu_h=$((win_h - $2))
    ((menu_h >= 15 && menu_h <= 40)) || fail "window height $win_h leaves an implausible menu bar of $menu_h px"
    main_x=$win_x main_y=$win_y
}

# Waits for the client area below the menu bar to be $1 x $2 and fixed.
expect_client_size() {
    poll "$stuck_s" window_sized "$main_id" "$1" $(($2 + menu_h)) ||
        fail "main window is ${win_w}x$((win_h - menu_h)) below the menu bar, expected $1x$2"
    main_x=$win_x main_y=$win_y
    size_is_fixed "$main_id" ||
        fail "the size hints of the ${win_w}x$win_h main window let it be resized:" \
            "$(xprop -id "$main_id" WM_NORMAL_HINTS)"
}

# Reads the pictures' background once the board is painted: $1 rows.
learn_board_background() {
    references_fit() {
        shoot start
        make_references
        [[ $(board_state "$1") != *'?'* ]]
    }
    poll "$stuck_s" references_fit "$1" ||
        fail "the board's cells are not all pegs or holes: it reads '$(board_state "$1")' (see $shot)"
}
