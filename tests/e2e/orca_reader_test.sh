#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game heard through Orca, Debian's screen reader, at its default
# settings: Orca runs before the program, as on a blind player's desktop, and
# every key waits for what Orca says of it. Orca runs in ja_JP.UTF-8, as a
# Japanese player's does: its own words (roles, key echo, full stops) are
# those of each version; the program's are the same on all.
#
# Usage: orca_reader_test.sh WINDOW_MANAGER PROGRAM RESOURCES_DIR POINTER_PICTURE [key-echo|no-key-echo]
source "$(dirname "$0")/test_harness.sh"
echo_keys=${test_args[0]:-key-echo}
spoken=$work/spoken
: >"$spoken"
source "$here/orca_session.sh"

# Orca's own words, in Japanese, as each Orca says them: the full stop after
# an object's line ($stop), after a notice and the static text of a box
# ($told_stop), the role word before a notice, the frame and a button as
# read, and the key echo of Space.
case $orca_major in
43) stop=. told_stop=. notice=() frame="Kobant フレーム." button=プッシュボタン. space_echo="space " ;;
48) stop=. told_stop= notice=(通知) frame="Kobant フレーム" button=button. space_echo=space ;;
51) stop= told_stop= notice=(通知) frame=Kobant button=button space_echo=space ;;
*) fail "the Orca test knows no words of Orca $orca_major" ;;
esac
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
# utterance whole, quoted as the speech server wrote it down.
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
    poll "$stuck_s" said_in_order "$from" "$@" ||
        fail "after $key Orca said: $(utterances_after "$from" | tr '\n' ' ') -- expected: $*"
    heard=$(utterances_after "$from")
}

# An arrow key onto cell $2, which Orca must tell as holding $3, and no
# other cell: a new row is not read whole.
arrow() {
    key_then "$1" "$(cell_name "$2")$stop" "$3$stop"
    local others
    others=$(grep -o "^'行 [0-9]* 列 [0-9]*${stop:+\\.}'" <<<"$heard" | grep -vxF "'$(cell_name "$2")$stop'" || true)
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
            key_then "$key" "$(cell_name "$cell")$stop"
        fi
    done
    cursor=$target
}

# The game menu's command $1. Qt hands each key to the screen reader before
# it acts on it, so the Alt of a quick Alt+G can come back after the menu is
# open: the menu must stay open all the same.
menu_command() {
    xdotool key alt+g
    poll "$stuck_s" menu_open || fail "alt+g opened no menu: $(windows_now)"
    sleep 0.3
    menu_open || fail "the menu alt+g opened closed again by itself"
    key_then "$1" "${@:2}"
}

start_xvfb
start_session_bus
start_accessibility
start_window_manager
start_orca "$echo_keys"
program_env+=("${player_locale[@]}")
start_program
poll "$stuck_s" focused_window_titled Kobant || fail "no window titled Kobant with the keyboard within $stuck_s s: $(windows_now)"
main_id=$(cat "$work/last_poll")
cols=5

check "the new game: Orca lands on the cursor's cell, the hole of row 1, column 1"
poll "$stuck_s" said_in_order 0 "$frame" "行 1 列 1$stop" "穴$stop" ||
    fail "Orca said at the start: $(utterances_after 0 | tr '\n' ' ')"

check "the arrow keys: one cell each, with what it holds, also into a new row"
arrow Right 2 ピン
arrow Down 7 ピン
arrow Up 2 ピン
arrow Left 1 穴
cursor=1

check "a pick-up is told, the lifted cell is a hole whose peg is lifted, Escape puts it back"
cursor_to 3 ピン
key_then space "${notice[@]}" "行 1 列 3 のピンを持ち上げました$told_stop"
arrow Left 2 ピン
arrow Right 3 ピンを持ち上げた穴
key_then Escape "${notice[@]}" "ピンを 行 1 列 3 に戻しました$told_stop"
arrow Left 2 ピン
arrow Right 3 ピン

check "a refused drop is told, with the peg put back"
key_then space "${notice[@]}" "行 1 列 3 のピンを持ち上げました$told_stop"
arrow Down 8 ピン
key_then Return "${notice[@]}" "行 2 列 3 には着地できません。ピンを 行 1 列 3 に戻しました$told_stop"
cursor=8

check "a jump is told, and its take-back"
cursor_to 3 ピン
key_then space "${notice[@]}" "行 1 列 3 のピンを持ち上げました$told_stop"
cursor_to 1 着地できる穴
key_then Return "${notice[@]}" "行 1 列 1 に着地しました。行 1 列 2 のピンを取りました$told_stop"
menu_command u "${notice[@]}" "一手もどしました。行 1 列 1 のピンを 行 1 列 3 に戻し、行 1 列 2 にピンを戻しました$told_stop"

check "T tells the seconds"
from=$(mark)
xdotool key t
seconds_told() { utterances_after "$from" | grep -q "^'経過時間 [0-9][0-9]* 秒${told_stop:+\\.}'"; }
poll "$stuck_s" seconds_told || fail "T told no seconds: $(utterances_after "$from" | tr '\n' ' ')"

check "a new game by the start command, and by the start button"
menu_command s "${notice[@]}" "新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1$told_stop"
key_then Tab "開始 $button"
key_then space "${notice[@]}" "新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1$told_stop"

# These three hold Orca 43 (Debian 12's) to what it says of the menu, the
# start button and the settings boxes; the later Orcas say it otherwise.
if ((orca_major == 43)); then
check "a new game is told alike from the menu and from the start button: the cell, then the new game"
# Fails unless $heard, after $1, tells the new game once, after the cursor's
# cell $2 (cell 1 unless given).
new_game_after_cell() {
    local line seen_cell=0 told=0
    while IFS= read -r line; do
        [[ $line == "'${2:-行 1 列 1}$stop'"* ]] && seen_cell=1
        if [[ $line == "'新しいゲームを始めました。"* ]]; then
            ((seen_cell)) || fail "after $1 the new game was told before the cell: $(tr '\n' ' ' <<<"$heard")"
            told=$((told + 1))
        fi
    done <<<"$heard"
    ((told == 1)) || fail "after $1 the new game was told $told times: $(tr '\n' ' ' <<<"$heard")"
}
new_game_words="新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1$told_stop"
menu_command s "行 1 列 1$stop" "穴$stop" "${notice[@]}" "$new_game_words"
new_game_after_cell "alt+g, s"
key_then Tab "開始 $button"
key_then space "行 1 列 1$stop" "穴$stop" "${notice[@]}" "$new_game_words"
new_game_after_cell "space on the start button"

check "Alt+G names the menu it opens, and Escape the title the bar then holds"
from=$(mark)
xdotool key alt+g
poll 5 menu_open || fail "alt+g opened no menu"
poll 15 said_in_order "$from" "開始(S)" "${notice[@]}" "ゲーム(G)" ||
    fail "after alt+g Orca said: $(utterances_after "$from" | tr '\n' ' ') -- expected the first command and the menu's name"
key_then Escape "ゲーム(G)"
key_then Escape "行 1 列 1$stop" "穴$stop"
fi

check "a whole game by the keys: every jump told, then the end message whole"
mapfile -t jumps < <(grep -o '{[0-9]*, [0-9]*}' "$here/../support/SolvedGame.h" | tr -d '{},')
((${#jumps[@]} == 23)) || fail "tests/support/SolvedGame.h holds ${#jumps[@]} jumps, not 23"
for jump in "${jumps[@]}"; do
    read -r from to <<<"$jump"
    cursor_to "$from" ピン
    key_then space "${notice[@]}" "$(cell_name "$from") のピンを持ち上げました$told_stop"
    cursor_to "$to" 着地できる穴
    if [[ $jump == "${jumps[-1]}" ]]; then
        key_then Return "${notice[@]}" "$(cell_name "$to") に着地しました。$(cell_name $(((from + to) / 2))) のピンを取りました$told_stop" \
            "警告 KOBANT$stop"
    else
        key_then Return "${notice[@]}" "$(cell_name "$to") に着地しました。$(cell_name $(((from + to) / 2))) のピンを取りました$told_stop"
    fi
done
end_message_heard() {
    local tab=$'\t'
    [[ $(utterances_after 0) == *"'おめでとうございます||残り : ${tab}1個|時間 : ${tab}"[0-9]*"秒$told_stop'"* ]]
}
poll "$stuck_s" end_message_heard ||
    fail "the end message was not read whole: $(utterances_after 0 | tail -n 4 | tr '\n' ' ')"
poll "$stuck_s" focused_window_titled KOBANT || fail "no message box titled KOBANT has the keyboard: $(windows_now)"
said_once() {
    local n
    n=$(utterances_after 0 | grep -c "^'$1") || true
    ((n == 1)) || fail "Orca read '$1' $n times, not once"
}
said_once おめでとうございます
# Back in the main window: Orca 48 says only the cell the cursor is on, as
# the game left it, grayed.
if ((orca_major == 48)); then
    key_then Return "$(cell_name "$to")$stop" "無効$stop"
else
    key_then Return "$frame"
fi

check "the settings dialog: each box by its label, a refusal read out, OK told as a new game"
menu_command o "設定 ダイアログ$told_stop" "面の大きさ : 横 テキスト$stop" "5$stop"
key_then Tab "面の大きさ : 縦 テキスト$stop" "5$stop"
key_then Tab "ピンの間隔 : テキスト$stop" "5$stop"
key_then Tab "アイコンに枠を付ける チェックボックス not checked$stop"
key_then Tab "開始位置をランダムにする チェックボックス not checked$stop"
key_then Tab "OK $button"
key_then Tab "キャンセル $button"
key_then Tab "面の大きさ : 横 テキスト$stop" "5$stop"
key_then 0
key_then Return "警告 KOBANT$stop" "面の大きさの値が不正です$told_stop"
said_once 面の大きさの値が不正です
key_then Return "面の大きさ : 横 テキスト$stop"
key_then 3
key_then Tab "面の大きさ : 縦 テキスト$stop"
key_then 1
key_then Return "${notice[@]}" "新しいゲームを始めました。1 行 3 列、穴は 行 1 列 1$told_stop"

if ((orca_major == 43)); then
check "a Tab out of a settings box says nothing of the box it leaves; OK tells the new game after the cell"
# Presses Tab and waits for the label $1 of the next box; before it Orca may
# say only the key's own echo.
tab_to() {
    local from before allowed=0
    from=$(mark)
    xdotool key Tab
    poll 15 said_in_order "$from" "$1" || fail "after Tab Orca said: $(utterances_after "$from" | tr '\n' ' ') -- expected: $1"
    before=$(utterances_after "$from" | awk -v want="'$1'" 'index($0, want) == 1 { exit } { print }')
    [[ $echo_keys == key-echo ]] && allowed=1
    (($(awk 'NF { n++ } END { print n + 0 }' <<<"$before") <= allowed)) ||
        fail "after Tab, before '$1', Orca said: $(tr '\n' ' ' <<<"$before")"
}
menu_command o "設定 ダイアログ$told_stop" "面の大きさ : 横 テキスト$stop" "3$stop"
tab_to "面の大きさ : 縦 テキスト$stop"
tab_to "ピンの間隔 : テキスト$stop"
tab_to "アイコンに枠を付ける チェックボックス not checked$stop"
key_then Return "$frame" "行 1 列 3$stop" "ピン$stop" "${notice[@]}" "新しいゲームを始めました。1 行 3 列、穴は 行 1 列 1$told_stop"
new_game_after_cell "OK" "行 1 列 3"
fi

check "the clock ticks unheard: the seconds were told once, when asked"
(($(grep -c "経過時間" "$spoken") == 1)) || fail "the seconds were told $(grep -c "経過時間" "$spoken") times"

check "key echo is as Orca's setting has it"
if [[ $echo_keys == no-key-echo ]]; then
    ! grep -q "^SPEECH OUTPUT: '$space_echo'$" "$spoken" || fail "Orca echoed keys with key echo off"
else
    grep -q "^SPEECH OUTPUT: '$space_echo'$" "$spoken" || fail "Orca echoed no key with key echo on"
fi
echo "PASS"
