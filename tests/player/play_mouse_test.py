#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program as a player would, on X11 with a window manager
or none, or on a Wayland compositor: only the mouse and keyboard through
the desktop's own input, only screenshots and the pointer's picture to see
the result. A cell is 32 px, the gap 5 px, the strip 36 px.

Usage: play_mouse_test.py PROGRAM RESOURCES"""

import os
import time

from player import STUCK_S, Failure, check, jumped, poll, run, solved_game

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"
AFTER_JUMP = "ooooo o.ooo oo.oo ooooo ooooo"


def test(p, _args):
    check("the window opens with a full board but for the hole in cell 1")
    p.open_main_window(190, 226)
    p.expect_board("start", NEW_BOARD, "first board")
    seconds_zero = p.shot.crop(p.main_x + 50, p.main_y + p.menu_h + 5, 36, 21)

    check("a dragged peg jumps from 13 over 7 into 1, the pointer carrying it")
    parked = p.shoot("parked")
    p.pointer_to_cell(13)
    time.sleep(0.1)
    normal = p.pointer_over_peg("normal-pointer")
    p.hold_cell_over(13, 1)
    # The lifted peg covers cell 1 exactly, over its raised hole.
    p.expect_board("hover", "^oooo ooooo oo@oo ooooo ooooo",
                   "the peg of 13 held over 1: 13 sunken, 1 raised under the lifted peg, nothing else",
                   carried_at=1)
    p.s.release()
    p.expect_pointer_back(normal, "after the drop")
    p.expect_board("jump", AFTER_JUMP, "after the jump 13 -> 1")

    check("a peg let go outside the window goes back")
    p.hold_cell_over(3, None)
    x0, y0 = p.cell_centre(3)
    p.s.glide(x0, y0, *p.outside_window())
    p.expect_board("outside-held", "oo@oo o.ooo oo.oo ooooo ooooo", "the peg of 3 held outside the window")
    p.expect_pointer_carries_peg("outside the window", parked)
    p.s.release()
    p.expect_pointer_not_peg("after letting go outside the window", parked)
    p.expect_board("outside-released", AFTER_JUMP, "after letting go outside the window")

    check("a peg let go over the toolbar strip goes back")
    p.hold_cell_over(3, None)
    p.s.glide(x0, y0, p.main_x + 150, p.main_y + p.menu_h + 18)
    p.expect_board("strip-held", "oo@oo o.ooo oo.oo ooooo ooooo", "the peg of 3 held over the strip")
    p.expect_pointer_carries_peg("over the strip", parked)
    p.s.release()
    p.expect_pointer_not_peg("after letting go over the strip", parked)
    p.expect_board("strip-released", AFTER_JUMP, "after letting go over the strip")
    p.pointer_to_cell(1)
    time.sleep(0.1)
    p.expect_pointer_back(normal, "back over the board after a put-back")

    check("a peg dropped on a hole it cannot jump to goes back")
    p.drag_cell(3, 7)
    p.expect_board("refused", AFTER_JUMP, "after dropping the peg of cell 3 on hole 7")
    p.pointer_to_cell(1)
    time.sleep(0.1)
    p.expect_pointer_back(normal, "after a refused drop")

    check("take-back puts the jump back")
    p.menu_command("u")
    p.expect_board("taken-back", NEW_BOARD, "after take-back")

    check("the settings dialog opens where the desktop places it")
    p.open_settings_placed()
    p.shoot("settings")
    check("Escape leaves the settings dialog without touching the game")
    p.s.type("9")
    p.s.key("Escape")
    if not poll(STUCK_S, lambda: not p.s.window_titled("設定")):
        raise Failure(f"Escape left the settings dialog open: {p.s.windows_now()}")
    p.expect_client_size(190, 226)
    p.expect_board("cancelled", NEW_BOARD, "after cancelling the settings")

    check("a width of 000 is refused with a warning, and the box can be typed over")
    p.open_settings()
    p.s.type("000")
    p.s.key("Return")
    p.expect_message_box("after a width of 000")
    if not p.s.window_titled("設定"):
        raise Failure("the settings dialog closed after refusing a width of 000")
    p.close_message_box()
    p.give_dialog_keyboard()
    p.enter_board_size(7, 3)
    p.cols = 7
    p.expect_client_size(264, 152)
    p.expect_board("seven-by-three", ".oooooo ooooooo ooooooo", "new 7 x 3 board")

    check("a jump on the 7 x 3 board starts the clock; the start button gives a fresh board")
    p.drag_cell(15, 1)
    p.expect_board("seven-jump", "ooooooo .oooooo .oooooo", "after the jump 15 -> 1")

    def clock_moved():
        p.shoot("seconds")
        return p.shot.crop(p.main_x + 50, p.main_y + p.menu_h + 5, 36, 21) != seconds_zero
    if not poll(STUCK_S, clock_moved):
        raise Failure(f"the seconds still show 0 {STUCK_S} s after the first pick-up (see {p.shot_path})")
    p.s.click(p.main_x + 23, p.main_y + p.menu_h + 16)
    p.expect_board("restarted", ".oooooo ooooooo ooooooo", "after the start button")
    if p.shot.crop(p.main_x + 50, p.main_y + p.menu_h + 5, 36, 21) != seconds_zero:
        raise Failure(f"the seconds do not show 0 after the start button (see {p.shot_path})")

    check("a stuck game on 4 x 1 ends with its message and locks the board")
    p.new_board(4, 1, 153, 78)
    p.expect_board("four-by-one", ".ooo", "new 4 x 1 board")
    p.drag_cell(3, 1)
    p.expect_message_box("after the last jump of a stuck game")
    p.close_message_box()
    p.expect_board("stuck", "o..o", "the stuck board")
    p.park()
    parked = p.shoot("parked-stuck")
    p.hold_cell_over(1, None)
    p.s.glide(*p.cell_centre(1), *p.outside_window())
    time.sleep(0.3)  # a pick-up would show within a frame or two
    if not p.board_shows("locked-held", "o..o"):
        raise Failure(f"the peg of a finished game could be picked up (see {p.shot_path})")
    if p.pointer_carries_peg("locked-pointer", parked):
        raise Failure(f"the pointer took the peg of a finished game (see {p.shot_path})")
    p.s.release()

    check("a whole game by the mouse on the new 5 x 5 board, won")
    p.new_board(5, 5, 190, 226)
    p.expect_board("won-start", NEW_BOARD, "new 5 x 5 board")
    jumps = solved_game(os.path.dirname(os.path.abspath(__file__)))
    board = NEW_BOARD
    for n, (source, target) in enumerate(jumps, 1):
        p.drag_cell(source, target)
        board = jumped(board, source, target)
        if n < len(jumps):
            p.expect_board(f"won-{n}", board, f"after jump {n}, {source} -> {target}")
    p.expect_message_box("after the winning jump")
    p.close_message_box()
    p.expect_board("won", "..... ..... ..o.. ..... .....", "the won board")

    check("the quit command ends the program with status 0")
    p.menu_command("x")
    status = p.s.program_status(STUCK_S)
    if status is None:
        raise Failure(f"the program still runs {STUCK_S} s after alt+g, x: {p.s.windows_now()}")
    if status != 0:
        raise Failure(f"the program ended with status {status}")


if __name__ == "__main__":
    run(test)
