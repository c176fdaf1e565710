#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and the plain toolkit are standard C++ only: no Qt header, no
# header of the toolkit's Qt layer, and no Qt library linked to their
# targets. Prints every breach as file:line and fails on any.
# Usage: check_layers.sh SOURCE_DIR [LINKED...]
#   LINKED: the libraries the build links to those targets, as CMake computed them.
set -uo pipefail
root=$1
shift
breaches=0

report() {
    printf '%s\n' "$1"
    breaches=$((breaches + 1))
}

plain_sources() {
    find "$root/game" "$root/toolkit" -path "$root/toolkit/qt" -prune -o -type f \
        \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' \) -print | sort
}

# <QString>, <QtCore/QString>, <qglobal.h>, "QObject", and our own Qt layer.
qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]((Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>"]*|q[a-z0-9_]*\.h)[>"]|toolkit/qt/)'
while IFS= read -r file; do
    while IFS= read -r hit; do
        report "${file#"$root"/}:${hit%%:*}: includes Qt: ${hit#*:}"
    done < <(grep -nE "$qt_include" "$file")
done < <(plain_sources)

# Qt's targets, find_package(Qt...), or one of our targets built on Qt.
qt_cmake='Qt[0-9]*::|find_package[[:space:]]*\([[:space:]]*Qt|kobant_toolkit_qt|kobant_windows|kobant_resources'
for file in "$root/game/CMakeLists.txt" "$root/toolkit/CMakeLists.txt"; do
    [[ -f $file ]] || continue
    # add_subdirectory(qt) is how the plain toolkit hands over to its Qt layer.
    while IFS= read -r hit; do
        report "${file#"$root"/}:${hit%%:*}: links Qt: ${hit#*:}"
    done < <(grep -nE "$qt_cmake" "$file" | grep -vE '^[0-9]+:[[:space:]]*#')
done

for library in "$@"; do
    if [[ $library =~ Qt[0-9]*:: || $library =~ (^|/)libQt || $library == kobant_toolkit_qt ]]; then
        report "the build links $library into the game or the plain toolkit"
    fi
done

if ((breaches > 0)); then
    echo "layers: $breaches breach(es) of the plain layers"
    exit 1
fi
echo "layers: game/ and toolkit/ (outside toolkit/qt/) use standard C++ only"
