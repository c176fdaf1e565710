#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check and the rooms' check must be able to fail: on copies of
# the tree, each with one breach planted, they fail and name the file and
# line of the breach.
# Usage: check_layers_catches_breaches.sh SOURCE_DIR
set -uo pipefail
root=$1
check=$(dirname "$0")/check_layers.sh
rooms=$(dirname "$0")/check_rooms.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh_copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    cp -r "$root/app" "$root/game" "$root/toolkit" "$root/windows" "$work/tree/"
}

# Plants a breach with $2 (a command run in the copy), then expects the check
# ($4, the layer check unless given) to fail and to print $3.
expect_caught() {
    fresh_copy
    (cd "$work/tree" && eval "$2")
    local output status=0
    output=$(bash "${4:-$check}" "$work/tree" 2>&1) || status=$?
    if ((status == 0)); then
        echo "FAIL: $1: the check passed"
        failures=$((failures + 1))
    elif ! grep -qF -- "$3" <<<"$output"; then
        echo "FAIL: $1: the check did not name '$3':"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "caught: $1"
    fi
}

expect_caught "a Qt header in a game source" \
    "sed -i '3i #include <QString>' game/PegDrag.cpp" "game/PegDrag.cpp:3:"
expect_caught "a Qt module header in a plain toolkit header" \
    "sed -i '2i #  include \"QtCore/qobject.h\"' toolkit/Int16.h" "toolkit/Int16.h:2:"
expect_caught "Qt's lower-case header in a game header" \
    "sed -i '4i #include <qglobal.h>' game/Game.h" "game/Game.h:4:"
expect_caught "a header of the Qt layer in the game" \
    "sed -i '5i #include \"toolkit/qt/controls/Screen.h\"' game/Game.cpp" "game/Game.cpp:5:"
expect_caught "Qt linked to the game's target" \
    "echo 'target_link_libraries(kobant_game PRIVATE Qt6::Core)' >> game/CMakeLists.txt" "game/CMakeLists.txt:"
expect_caught "the Qt layer linked to the plain toolkit" \
    "echo 'target_link_libraries(kobant_toolkit PUBLIC kobant_toolkit_qt)' >> toolkit/CMakeLists.txt" \
    "toolkit/CMakeLists.txt:"

expect_caught "a source in toolkit/qt/ outside its rooms" \
    "touch toolkit/qt/Stray.cpp" "toolkit/qt/Stray.cpp:" "$rooms"
expect_caught "a window including a part of the board it does not offer" \
    "sed -i '3i #include \"toolkit/qt/board/CellGrid.h\"' windows/frmMain.cpp" "windows/frmMain.cpp:3:" "$rooms"
expect_caught "the board widget including its accessible interface" \
    "sed -i '3i #include \"ImageArrayAccessible.h\"' toolkit/qt/board/ImageArrayWidget.cpp" \
    "toolkit/qt/board/ImageArrayWidget.cpp:3:" "$rooms"
expect_caught "two rooms including each other" \
    "sed -i '3i #include \"toolkit/qt/board/ImageArrayWidget.h\"' toolkit/qt/desktop/PointerButtons.cpp" \
    "in a loop" "$rooms"

# And the tree as it stands passes; so do the names the build links.
fresh_copy
for each in "$check" "$rooms"; do
    if ! bash "$each" "$work/tree" >/dev/null; then
        echo "FAIL: the unbroken copy did not pass $(basename "$each")"
        failures=$((failures + 1))
    fi
done
if bash "$check" "$work/tree" Qt6::Widgets >/dev/null; then
    echo "FAIL: a Qt library among the linked ones passed"
    failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "the layer and room checks catch every planted breach"
