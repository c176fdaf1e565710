#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game heard through Orca, Debian's screen reader, at its default
# settings: Orca runs before the program, as on a blind player's desktop, and
# every key waits for what Orca says of it. Orca's own words (roles, key
# echo) come in English here; the program's are Japanese.
#
# Usage: orca_reader_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE [key-echo|no-key-echo]
source "$(dirname "$0")/test_harness.sh"
echo_keys=${test_args[0]:-key-echo}
/usr/bin/python3 -c 'import orca.debug' 2>/dev/null || { echo "SKIP: Orca is not installed"; exit 77; }
# orca_speech.py starts Orca through the modules of Debian 12's Orca 43;
# later Orcas moved them.
/usr/bin/python3 -c '
import importlib.util, sys
from orca import debug, settings
main = importlib.util.find_spec("orca.orca")
sys.exit(0 if main and "def getSettingsManager(" in open(main.origin, encoding="utf-8").read() else 1)
' 2>/dev/null || {
    echo "SKIP: Orca $(dpkg-query -W -f='${Version}' orca 2>/dev/null) lacks the modules orca_speech.py starts it by"
    exit 77
}

spoken=$work/spoken
: >"$spoken"
start_orca() {
    local options=()
    [[ $echo_keys == no-key-echo ]] && options+=(--no-key-echo)
    "${session_env[@]}" LANG=C.UTF-8 LC_ALL=C.UTF-8 /usr/bin/python3 "$here/orca_speech.py" "$spoken" \
        "${options[@]}" --debug-file "$work/orca.debug" >"$work/orca.log" 2>&1 </dev/null &
    orca_pid=$!
    poll 60 grep -q "^SPEECH OUTPUT: 'Screen reader on.'" "$spoken" ||
        fail "Orca did not start: $(tail -n 20 "$work/orca.log")"
}
stop_orca() { [[ -n ${orca_pid-} ]] && stop_process "$orca_pid"; }
cleanups+=(stop_orca)

# Orca's utterances as one line each: an utterance that holds line breaks
# has them as "|". Only those after line $1 of the log.
utterances_after() {
    tail -n +$(($1 + 1)) "$spoken" | awk '
        /^SPEECH OUTPUT: / { if (u != "") print u; u = substr($0, 16); next }
        { u = u "|" $0 }
        END { if (u != "") print u }'
}
mark() { wc -l <"$spoken"; }

# True once Orca has said each of $2... in that order since line $1, each
# utterance whole, quoted as Orca logs it ('text.' with its closing period).
said_in_order() {
    local from=$1 wanted line
    shift
    local -a want=("$@")
    local i=0
    while IFS= read -r line; do
        ((i < ${#want[@]})) || break
        [[ $line == "'${want[i]}'"* ]] && i=$((i + 1))
    done < <(utterances_after "$from")
    ((i == ${#want[@]}))
}

# Presses key $1 and waits until Orca has said $2... (see said_in_order).
# The words heard since are kept in $heard.
key_then() {
    local key=$1 from
    shift
    from=$(mark)
    xdotool key "$key"
    poll 15 said_in_order "$from" "$@" ||
        fail "after $key Orca said: $(utterances_after "$from" | tr '\n' ' ') -- expected: $*"
    heard=$(utterances_after "$from")
}

# An arrow key onto cell $2, which Orca must tell as holding $3, and no
# other cell: a new row is not read whole.
arrow() {
    key_then "$1" "$(cell_name "$2")." "$3."
    local others
    others=$(grep -o "^'行 [0-9]* 列 [0-9]*\.'" <<<"$heard" | grep -vxF "'$(cell_name "$2").'" || true)
    [[ -z $others ]] || fail "after $1 Orca read other cells too: $(tr '\n' ' ' <<<"$others")"
}

# The cursor's cell, kept by the test; moves it to cell $1, hearing every
# step, the last one described as $2.
cursor=1
declare -A holds=()
cursor_to() {
    local target=$1 last=$2 key cell=$cursor
    local -a keys
    mapfile -t keys < <(cursor_keys "$cursor" "$target")
    local n=${#keys[@]} i
    for ((i = 0; i < n; i++)); do
        key=${keys[i]}
        case $key in
        Down) cell=$((cell + cols)) ;; Up) cell=$((cell - cols)) ;;
        Right) cell=$((cell + 1)) ;; Left) cell=$((cell - 1)) ;;
        esac
        if ((i == n - 1)); then
            arrow "$key" "$cell" "$last"
        else
            # Cells on the way: whatever they hold, one cell is read.
            key_then "$key" "$(cell_name "$cell")."
        fi
    done
    cursor=$target
}

# The game menu's command $1. Qt hands each key to the screen reader before
# it acts on it, so the Alt of a quick Alt+G can come back after the menu is
# open: the menu must stay open all the same.
menu_command() {
    xdotool key alt+g
    poll 5 menu_open || fail "alt+g opened no menu"
    sleep 0.3
    menu_open || fail "the menu alt+g opened closed again by itself"
    key_then "$1" "${@:2}"
}

start_xvfb
start_session_bus
start_accessibility
start_window_manager
start_orca
start_program
poll 30 focused_window_titled Kobant || fail "no window titled Kobant with the keyboard within 30 s"
main_id=$(cat "$work/last_poll")
cols=5

check "the new game: Orca lands on the cursor's cell, the hole of row 1, column 1"
poll 15 said_in_order 0 "Kobant frame." "行 1 列 1." "穴." ||
    fail "Orca said at the start: $(utterances_after 0 | tr '\n' ' ')"

check "the arrow keys: one cell each, with what it holds, also into a new row"
arrow Right 2 ピン
arrow Down 7 ピン
arrow Up 2 ピン
arrow Left 1 穴
cursor=1

check "a pick-up is told, the lifted cell is a hole whose peg is lifted, Escape puts it back"
cursor_to 3 ピン
key_then space "行 1 列 3 のピンを持ち上げました."
arrow Left 2 ピン
arrow Right 3 ピンを持ち上げた穴
key_then Escape "ピンを 行 1 列 3 に戻しました."
arrow Left 2 ピン
arrow Right 3 ピン

check "a refused drop is told, with the peg put back"
key_then space "行 1 列 3 のピンを持ち上げました."
arrow Down 8 ピン
key_then Return "行 2 列 3 には着地できません。ピンを 行 1 列 3 に戻しました."
cursor=8

check "a jump is told, and its take-back"
cursor_to 3 ピン
key_then space "行 1 列 3 のピンを持ち上げました."
cursor_to 1 着地できる穴
key_then Return "行 1 列 1 に着地しました。行 1 列 2 のピンを取りました."
menu_command u "一手もどしました。行 1 列 1 のピンを 行 1 列 3 に戻し、行 1 列 2 にピンを戻しました."

check "T tells the seconds"
from=$(mark)
xdotool key t
seconds_told() { utterances_after "$from" | grep -q "^'経過時間 [0-9][0-9]* 秒.'"; }
poll 15 seconds_told || fail "T told no seconds: $(utterances_after "$from" | tr '\n' ' ')"

check "a new game by the start command, and by the start button"
menu_command s "新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1."
key_then Tab "開始 push button."
key_then space "新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1."

check "a whole game by the keys: every jump told, then the end message whole"
mapfile -t jumps < <(grep -o '{[0-9]*, [0-9]*}' "$here/../support/SolvedGame.h" | tr -d '{},')
((${#jumps[@]} == 23)) || fail "tests/support/SolvedGame.h holds ${#jumps[@]} jumps, not 23"
for jump in "${jumps[@]}"; do
    read -r from to <<<"$jump"
    cursor_to "$from" ピン
    key_then space "$(cell_name "$from") のピンを持ち上げました."
    cursor_to "$to" 着地できる穴
    if [[ $jump == "${jumps[-1]}" ]]; then
        key_then Return "$(cell_name "$to") に着地しました。$(cell_name $(((from + to) / 2))) のピンを取りました." \
            "alert KOBANT."
    else
        key_then Return "$(cell_name "$to") に着地しました。$(cell_name $(((from + to) / 2))) のピンを取りました."
    fi
done
end_message_heard() {
    local tab=$'\t'
    [[ $(utterances_after 0) == *"'おめでとうございます||残り : ${tab}1個|時間 : ${tab}"[0-9]*"秒.'"* ]]
}
poll 10 end_message_heard ||
    fail "the end message was not read whole: $(utterances_after 0 | tail -n 4 | tr '\n' ' ')"
poll 5 focused_window_titled KOBANT || fail "no message box titled KOBANT has the keyboard"
key_then Return "Kobant frame."

check "the settings dialog: each box by its label, a refusal read out, OK told as a new game"
menu_command o "設定 dialog." "面の大きさ : 横 text." "5."
key_then Tab "面の大きさ : 縦 text." "5."
key_then Tab "ピンの間隔 : text." "5."
key_then Tab "アイコンに枠を付ける check box not checked."
key_then Tab "開始位置をランダムにする check box not checked."
key_then Tab "OK push button."
key_then Tab "キャンセル push button."
key_then Tab "面の大きさ : 横 text." "5."
key_then 0
key_then Return "alert KOBANT." "面の大きさの値が不正です."
key_then Return "面の大きさ : 横 text."
key_then 3
key_then Tab "面の大きさ : 縦 text."
key_then 1
key_then Return "新しいゲームを始めました。1 行 3 列、穴は 行 1 列 1."

check "the clock ticks unheard: the seconds were told once, when asked"
(($(grep -c "経過時間" "$spoken") == 1)) || fail "the seconds were told $(grep -c "経過時間" "$spoken") times"

check "key echo is as Orca's setting has it"
if [[ $echo_keys == no-key-echo ]]; then
    ! grep -q "^SPEECH OUTPUT: 'space '" "$spoken" || fail "Orca echoed keys with key echo off"
else
    grep -q "^SPEECH OUTPUT: 'space '" "$spoken" || fail "Orca echoed no key with key echo on"
fi
echo "PASS"
