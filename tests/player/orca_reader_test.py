#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game heard through Orca, Debian's screen reader, at its default
settings: Orca runs before the program, as on a blind player's desktop, and
every key waits for what Orca says of it. Orca runs in ja_JP.UTF-8, as a
Japanese player's does: its own words (roles, key echo, full stops) are
those of each version; the program's are the same on all. X11 only.

Usage: orca_reader_test.py PROGRAM RESOURCES [key-echo|no-key-echo]"""

import os
import re

import orca_reader
from player import STUCK_S, Failure, check, poll, run, solved_game

# Orca's own words, in Japanese, as each Orca says them: the full stop after
# an object's line (stop), after a notice and the static text of a box
# (told_stop), the role word before a notice, the frame and a button as
# read, and the key echo of Space.
ORCA_WORDS = {
    43: dict(stop=".", told_stop=".", notice=(), frame="Kobant フレーム.", button="プッシュボタン.",
             space_echo="space "),
    48: dict(stop=".", told_stop="", notice=("通知",), frame="Kobant フレーム", button="button.",
             space_echo="space"),
    51: dict(stop="", told_stop="", notice=("通知",), frame="Kobant", button="button", space_echo="space"),
}


def test(p, args):
    echo_keys = args[0] if args else "key-echo"
    orca = orca_reader.Orca(p.s, key_echo=echo_keys == "key-echo")
    if orca.major not in ORCA_WORDS:
        raise Failure(f"the Orca test knows no words of Orca {orca.major}")
    try:
        play(p, orca, echo_keys, **ORCA_WORDS[orca.major])
    finally:
        orca.stop()


def play(p, orca, echo_keys, stop, told_stop, notice, frame, button, space_echo):
    you = orca_reader.Listener(p, orca, stop)
    key_then, arrow, cursor_to, menu_command = you.key_then, you.arrow, you.cursor_to, you.menu_command
    name = p.cell_name

    def said_once(words):
        n = sum(u.startswith(f"'{words}") for u in orca.utterances_after(0))
        if n != 1:
            raise Failure(f"Orca read '{words}' {n} times, not once")

    def new_game_after_cell(what, cell="行 1 列 1"):
        """What was heard after what tells the new game once, after the
        cursor's cell."""
        seen_cell, told = False, 0
        for line in you.heard:
            seen_cell = seen_cell or line.startswith(f"'{cell}{stop}'")
            if line.startswith("'新しいゲームを始めました。"):
                if not seen_cell:
                    raise Failure(f"after {what} the new game was told before the cell: {' '.join(you.heard)}")
                told += 1
        if told != 1:
            raise Failure(f"after {what} the new game was told {told} times: {' '.join(you.heard)}")

    p.open_main_window(190, 226, orca_reader.PLAYER_LOCALE, accessibility=True, reader=orca)

    check("the new game: Orca lands on the cursor's cell, the hole of row 1, column 1")
    if not poll(STUCK_S, orca.said_in_order, 0, frame, "行 1 列 1" + stop, "穴" + stop):
        raise Failure(f"Orca said at the start: {orca.said_after(0)}")

    check("the arrow keys: one cell each, with what it holds, also into a new row")
    arrow("Right", 2, "ピン")
    arrow("Down", 7, "ピン")
    arrow("Up", 2, "ピン")
    arrow("Left", 1, "穴")
    p.cursor = 1

    check("a pick-up is told, the lifted cell is a hole whose peg is lifted, Escape puts it back")
    cursor_to(3, "ピン")
    key_then("space", *notice, "行 1 列 3 のピンを持ち上げました" + told_stop)
    arrow("Left", 2, "ピン")
    arrow("Right", 3, "ピンを持ち上げた穴")
    key_then("Escape", *notice, "ピンを 行 1 列 3 に戻しました" + told_stop)
    arrow("Left", 2, "ピン")
    arrow("Right", 3, "ピン")

    check("a refused drop is told, with the peg put back")
    key_then("space", *notice, "行 1 列 3 のピンを持ち上げました" + told_stop)
    arrow("Down", 8, "ピン")
    key_then("Return", *notice, "行 2 列 3 には着地できません。ピンを 行 1 列 3 に戻しました" + told_stop)
    p.cursor = 8

    check("a jump is told, and its take-back")
    cursor_to(3, "ピン")
    key_then("space", *notice, "行 1 列 3 のピンを持ち上げました" + told_stop)
    cursor_to(1, "着地できる穴")
    key_then("Return", *notice, "行 1 列 1 に着地しました。行 1 列 2 のピンを取りました" + told_stop)
    menu_command("u", *notice,
                 "一手もどしました。行 1 列 1 のピンを 行 1 列 3 に戻し、行 1 列 2 にピンを戻しました" + told_stop)

    check("T tells the seconds")
    mark = orca.mark()
    p.s.key("t")
    seconds = re.compile("'経過時間 [0-9]+ 秒" + re.escape(told_stop) + "'")
    if not poll(STUCK_S, lambda: any(seconds.match(u) for u in orca.utterances_after(mark))):
        raise Failure(f"T told no seconds: {orca.said_after(mark)}")

    check("a new game by the start command, and by the start button")
    new_game_words = "新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1" + told_stop
    menu_command("s", *notice, new_game_words)
    key_then("Tab", f"開始 {button}")
    key_then("space", *notice, new_game_words)

    # These three hold Orca 43 (Debian 12's) to what it says of the menu, the
    # start button and the settings boxes; the later Orcas say it otherwise.
    if orca.major == 43:
        check("a new game is told alike from the menu and from the start button: the cell, then the new game")
        menu_command("s", "行 1 列 1" + stop, "穴" + stop, *notice, new_game_words)
        new_game_after_cell("alt+g, s")
        key_then("Tab", f"開始 {button}")
        key_then("space", "行 1 列 1" + stop, "穴" + stop, *notice, new_game_words)
        new_game_after_cell("space on the start button")

        check("Alt+G names the menu it opens, and Escape the title the bar then holds")
        mark = orca.mark()
        p.open_game_menu()
        if not poll(STUCK_S, orca.said_in_order, mark, "開始(S)", *notice, "ゲーム(G)"):
            raise Failure(f"after alt+g Orca said: {orca.said_after(mark)} -- expected the first command and"
                          " the menu's name")
        key_then("Escape", "ゲーム(G)")
        key_then("Escape", "行 1 列 1" + stop, "穴" + stop)

    check("a whole game by the keys: every jump told, then the end message whole")
    jumps = solved_game(os.path.dirname(os.path.abspath(__file__)))
    for n, (source, target) in enumerate(jumps, 1):
        cursor_to(source, "ピン")
        key_then("space", *notice, f"{name(source)} のピンを持ち上げました{told_stop}")
        cursor_to(target, "着地できる穴")
        landed = f"{name(target)} に着地しました。{name((source + target) // 2)} のピンを取りました{told_stop}"
        if n == len(jumps):
            key_then("Return", *notice, landed, f"警告 KOBANT{stop}")
        else:
            key_then("Return", *notice, landed)
    end_message = re.compile("'おめでとうございます\\|\\|残り : \t1個\\|時間 : \t[0-9]+秒" + re.escape(told_stop) + "'")
    if not poll(STUCK_S, lambda: any(map(end_message.match, orca.utterances_after(0)))):
        raise Failure(f"the end message was not read whole: {' '.join(orca.utterances_after(0)[-4:])}")
    if not poll(STUCK_S, p.s.focused_window_titled, "KOBANT"):
        raise Failure(f"no message box titled KOBANT has the keyboard: {p.s.windows_now()}")
    said_once("おめでとうございます")
    # Back in the main window: Orca 48 says only the cell the cursor is on, as
    # the game left it, grayed.
    if orca.major == 48:
        key_then("Return", name(target) + stop, "無効" + stop)
    else:
        key_then("Return", frame)

    check("the settings dialog: each box by its label, a refusal read out, OK told as a new game")
    menu_command("o", "設定 ダイアログ" + told_stop, "面の大きさ : 横 テキスト" + stop, "5" + stop)
    key_then("Tab", "面の大きさ : 縦 テキスト" + stop, "5" + stop)
    key_then("Tab", "ピンの間隔 : テキスト" + stop, "5" + stop)
    key_then("Tab", "アイコンに枠を付ける チェックボックス not checked" + stop)
    key_then("Tab", "開始位置をランダムにする チェックボックス not checked" + stop)
    key_then("Tab", f"OK {button}")
    key_then("Tab", f"キャンセル {button}")
    key_then("Tab", "面の大きさ : 横 テキスト" + stop, "5" + stop)
    key_then("0")
    key_then("Return", "警告 KOBANT" + stop, "面の大きさの値が不正です" + told_stop)
    said_once("面の大きさの値が不正です")
    key_then("Return", "面の大きさ : 横 テキスト" + stop)
    key_then("3")
    key_then("Tab", "面の大きさ : 縦 テキスト" + stop)
    key_then("1")
    key_then("Return", *notice, "新しいゲームを始めました。1 行 3 列、穴は 行 1 列 1" + told_stop)

    if orca.major == 43:
        check("a Tab out of a settings box says nothing of the box it leaves; OK tells the new game after the cell")

        def tab_to(label, *then):
            """Tab, then the label of the next box, and then what Orca reads
            of the box (then), before the next key; before the label Orca may
            say only the key's own echo."""
            mark = orca.mark()
            p.s.key("Tab")
            if not poll(STUCK_S, orca.said_in_order, mark, label, *then):
                raise Failure(f"after Tab Orca said: {orca.said_after(mark)} -- expected: {' '.join((label,) + then)}")
            heard = orca.utterances_after(mark)
            before = heard[:next(i for i, u in enumerate(heard) if u.startswith(f"'{label}'"))]
            allowed = 1 if echo_keys == "key-echo" else 0
            if len(before) > allowed:
                raise Failure(f"after Tab, before '{label}', Orca said: {' '.join(before)}")

        menu_command("o", "設定 ダイアログ" + told_stop, "面の大きさ : 横 テキスト" + stop, "3" + stop)
        tab_to("面の大きさ : 縦 テキスト" + stop, "1" + stop)
        tab_to("ピンの間隔 : テキスト" + stop, "5" + stop)
        tab_to("アイコンに枠を付ける チェックボックス not checked" + stop)
        key_then("Return", frame, "行 1 列 3" + stop, "ピン" + stop, *notice,
                 "新しいゲームを始めました。1 行 3 列、穴は 行 1 列 1" + told_stop)
        new_game_after_cell("OK", "行 1 列 3")

    check("the clock ticks unheard: the seconds were told once, when asked")
    told = sum("経過時間" in line for line in orca.lines())
    if told != 1:
        raise Failure(f"the seconds were told {told} times")

    check("key echo is as Orca's setting has it")
    echoed = f"{orca_reader.PREFIX}'{space_echo}'" in orca.lines()
    if echo_keys == "no-key-echo" and echoed:
        raise Failure("Orca echoed keys with key echo off")
    if echo_keys != "no-key-echo" and not echoed:
        raise Failure("Orca echoed no key with key echo on")


if __name__ == "__main__":
    orca_reader.skip_unless_ready()
    run(test)
