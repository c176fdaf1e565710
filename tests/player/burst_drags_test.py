#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole winning games played with drags that each reach the program in one
burst, press, moves and release within a millisecond or so, as a loaded
machine or a remote desktop delivers them, while every core of the machine
is kept busy. Not one jump may be lost: each game must end with the last
peg in cell 13 and the congratulations.

Each drag waits until the last one shows on the board. Under a window
manager that focuses on click (openbox), a press freezes the pointer until
the window manager lets it go; a drag sent before a starved one has done so
makes the X server hand the program the earlier release where the pointer
is at that moment, not where the button came up: the server's doing, not a
move the program lost.

Usage: burst_drags_test.py PROGRAM RESOURCES GAMES"""

import os
import signal
import subprocess

from player import STUCK_S, Failure, check, jumped, poll, run, solved_game

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"
WON_BOARD = "..... ..... ..o.. ..... ....."


def test(p, args):
    games = int(args[0]) if args else 14
    jumps = solved_game(os.path.dirname(os.path.abspath(__file__)))
    p.open_main_window(190, 226)
    p.expect_board("start", NEW_BOARD, "first board")
    busy = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in os.sched_getaffinity(0)]
    try:
        print(f"   {len(busy)} busy loops beside the program")
        drags = 0
        for game in range(1, games + 1):
            check(f"game {game}: {len(jumps)} burst drags")
            p.expect_board(f"game{game}-new", NEW_BOARD, f"game {game}, before its first drag")
            board = NEW_BOARD
            for number, (source, target) in enumerate(jumps, 1):
                (x0, y0), (x1, y1) = p.cell_centre(source), p.cell_centre(target)
                # Press on the source, over the jumped cell, let go over the landing.
                p.s.burst([(x0, y0), ((x0 + x1) // 2, (y0 + y1) // 2), (x1, y1)])
                drags += 1
                board = jumped(board, source, target)
                if number < len(jumps):
                    p.expect_board(f"game{game}-jump{number}", board,
                                   f"game {game}, jump {number} ({source} to {target}): a jump was lost", keep=False)
            if not poll(STUCK_S, p.s.focused_window_titled, "KOBANT"):
                p.shoot(f"game{game}-lost")
                raise Failure(f"game {game}: no end message after its {len(jumps)} jumps; the board reads"
                              f" '{p.board_state(5)}': a jump was lost (see {p.shot_path})")
            p.close_message_box()
            p.focus_main_window()
            p.expect_board(f"game{game}-won", WON_BOARD, f"game {game}, after its end message")
            p.s.click(p.main_x + 23, p.main_y + p.menu_h + 16)
        p.expect_board("last-new", NEW_BOARD, "after the last game's start button")
        print(f"   {drags} burst drags, none lost")
    finally:
        for loop in busy:
            loop.send_signal(signal.SIGKILL)
            loop.wait()


if __name__ == "__main__":
    run(test)
