#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game without a mouse, followed as a screen reader follows it: the
real keyboard, and a real accessibility client (pyatspi) on the program's
own accessibility bus. The arrow keys move a cell cursor and the reader
hears each cell it lands on; Space or Enter picks up and drops; Escape puts
a held peg back; the won game ends with its message.

Usage: keyboard_reader_test.py PROGRAM RESOURCES"""

import os

from player import STUCK_S, Failure, check, poll, run, solved_game

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"
WON_BOARD = "..... ..... ..o.. ..... ....."


def test(p, _args):
    def expect_focus(cell, holds):
        """The reader hears the cursor on cell, described as holding holds."""
        wanted = f"{p.cell_name(cell)} | {holds}"
        if not poll(STUCK_S, lambda: p.reader("focus") == wanted):
            raise Failure(f"the reader's focused cell is '{p.reader('focus')}', expected '{wanted}'")

    def expect_heard_board(wanted, what):
        """The reader's view of the board, in the tests' board letters."""
        if not poll(STUCK_S, lambda: p.reader("board") == wanted):
            raise Failure(f"{what}: the reader hears the board as '{p.reader('board')}', expected '{wanted}'")

    def arrow(key, cell, holds):
        """Arrow key, then one more focus event heard, on cell described holds."""
        before = len(p.reader_heard())
        p.s.key(key)
        wanted = f"{p.cell_name(cell)} | {holds}"
        if not poll(STUCK_S, lambda: len(p.reader_heard()) > before and p.reader_heard()[-1] == wanted):
            heard = p.reader_heard()
            raise Failure(f"after {key} the reader heard '{heard[-1] if heard else ''}', expected '{wanted}'")


    p.open_main_window(190, 226, accessibility=True)
    p.expect_board("start", NEW_BOARD, "first board")

    check("the board has the keyboard from the start: the reader is on cell 1")
    if not poll(STUCK_S, p.reader, "board"):
        raise Failure("no screen reader finds the board")
    expect_heard_board(NEW_BOARD, "a new game")
    expect_focus(1, "穴")

    check("the arrow keys move the cursor, the reader hears every cell, the edges hold it")
    p.reader_listening(110)
    arrow("Right", 2, "ピン")
    arrow("Down", 7, "ピン")
    arrow("Left", 6, "ピン")
    arrow("Up", 1, "穴")
    arrow("Up", 1, "穴")
    arrow("Left", 1, "穴")

    check("Space picks a peg up, Escape puts it back")
    p.cursor_to(3)
    expect_focus(3, "ピン")
    p.s.key("space")
    expect_heard_board("*o@oo ooooo ooooo ooooo ooooo", "the peg of 3 held")
    p.expect_board("held", ".o@oo ooooo ooooo ooooo ooooo", "the peg of 3 held")
    p.s.key("Escape")
    expect_heard_board(NEW_BOARD, "after Escape")
    p.expect_board("put-back", NEW_BOARD, "after Escape")

    check("a whole game by the keys: 23 jumps to one peg")
    jumps = solved_game(os.path.dirname(os.path.abspath(__file__)))
    for n, (source, target) in enumerate(jumps, 1):
        p.cursor_to(source)
        expect_focus(source, "ピン")
        p.s.key("space")
        p.cursor_to(target)
        # The landing hole is marked for the keys as for the mouse.
        expect_focus(target, "着地できる穴")
        p.s.key("Return")
        # The last one opens the end message, which takes the focus.
        if n < len(jumps):
            expect_focus(target, "ピン")

    check("the end message congratulates, with one peg left")
    p.expect_message_box("after the last jump")
    if not poll(STUCK_S, p.reader, "message"):
        raise Failure("the reader finds no message box")
    lines = p.reader("message").splitlines()
    if "おめでとうございます" not in lines:
        raise Failure(f"the end message lacks おめでとうございます: {lines}")
    if "残り : \t1個" not in lines:
        raise Failure(f"the end message lacks '残り : <tab>1個': {lines}")
    p.close_message_box()
    expect_heard_board(WON_BOARD, "the board after the game")
    p.expect_board("game-over", WON_BOARD, "the board after the game")


if __name__ == "__main__":
    run(test)
