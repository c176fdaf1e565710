#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game without a mouse, on X11 or a Wayland compositor: the keys
through the desktop's own input, the board read from screenshots.
The arrow keys move the cell cursor, Space or Enter picks up and drops,
Escape puts a held peg back, the menu's access keys take a jump back.

Usage: play_keys_test.py PROGRAM RESOURCES"""

import os

from player import Failure, check, run, solved_game

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"


def board_text(board):
    return " ".join("".join(board[r * 5:r * 5 + 5]) for r in range(5))


def test(p, _args):
    p.open_main_window(190, 226)
    p.expect_board("start", NEW_BOARD, "first board")

    check("the board has the keyboard from the start; Space picks a peg up, Escape puts it back")
    p.cursor_to(3)
    p.s.key("space")
    p.expect_board("held", ".o@oo ooooo ooooo ooooo ooooo", "the peg of 3 held by the keys")
    p.s.key("Escape")
    p.expect_board("put-back", NEW_BOARD, "after Escape")

    check("a jump by the keys, taken back through the menu's access keys")
    p.s.key("space")
    p.cursor_to(1)
    p.expect_board("carried", "^o@oo ooooo ooooo ooooo ooooo", "the peg of 3 carried to hole 1")
    p.s.key("Return")
    p.expect_board("jumped", "o..oo ooooo ooooo ooooo ooooo", "after the jump 3 -> 1")
    p.menu_command("u")
    p.expect_board("taken-back", NEW_BOARD, "after take-back")
    p.focus_main_window()

    check("a whole game by the keys: 23 jumps to one peg")
    jumps = solved_game(os.path.dirname(os.path.abspath(__file__)))
    board = list(NEW_BOARD.replace(" ", ""))
    for n, (source, target) in enumerate(jumps, 1):
        p.cursor_to(source)
        p.s.key("space")
        p.cursor_to(target)
        p.s.key("Return")
        board[source - 1], board[(source + target) // 2 - 1], board[target - 1] = ".", ".", "o"
        if n < len(jumps):
            p.expect_board(f"jump-{n}", board_text(board), f"after jump {n}, {source} -> {target}")
    p.expect_message_box("after the winning jump")
    p.close_message_box()
    p.expect_board("won", "..... ..... ..o.. ..... .....", "the won board")
    if not p.s.program_running():
        raise Failure("the program ended")


if __name__ == "__main__":
    run(test)
