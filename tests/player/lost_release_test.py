#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drags whose release the program never sees. On either desktop a menu
opened mid-drag takes the release. On X11 the window manager minimises the
window or switches to another desktop while the button is held. On a
Wayland compositor the window is sent to another workspace or hidden, a
screen locker takes the pointer, the release lands over another client's
window, or the compositor closes the window. Each must leave the board
exactly as before the press, the pointer normal and the program idle; a
closed window ends the program as its close box does.

Usage: lost_release_test.py PROGRAM RESOURCES WAY
WAY: menu; on X11 minimise or desktop; on Wayland workspace, workspace-key,
scratchpad, lock, other-client, close or busy-compositor (not a lost
release: a compositor slow to answer frames must not make one)."""

import os
import signal
import time

from player import STUCK_S, Failure, check, poll, run

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"
# The ways a key of the desktop's own takes the window away and back: what
# is checked, the key there, the key back, where the button is let go.
AWAY_BY_KEY = {
    "desktop": ("the window manager's key for the next desktop pressed while a peg is held",
                "ctrl+alt+Right", "ctrl+alt+Left", "the next desktop"),
    "workspace-key": ("the compositor's key for workspace 2 pressed while a peg is held, the button let go,"
                      " back by its key", "super+2", "super+1", "workspace 2"),
}


def test(p, args):
    way = args[0] if args else ""
    p.open_main_window(190, 226)
    p.expect_board("start", NEW_BOARD, "first board")
    p.pointer_to_cell(13)
    time.sleep(0.1)
    normal = p.pointer_over_peg("normal-pointer")
    main = p.s.window_titled("Kobant")
    criteria = f"[con_id={main['id']}]" if p.s.shots_show_pointer else None

    def hold_13_over_1():
        p.hold_cell_over(13, 1)
        p.expect_board("held", "^oooo ooooo oo@oo ooooo ooooo", "the peg of 13 held over 1", carried_at=1)

    # The window goes away while the peg is held, the button is let go
    # there, and the window comes back.
    def away_while_held(leave, still_shown, let_go_where, come_back):
        hold_13_over_1()
        pressed = time.monotonic()
        leave()
        if not poll(STUCK_S, lambda: not p.s.window_titled("Kobant")):
            raise Failure(f"{still_shown}: {p.s.windows_now()}")
        # Each time is kept: a past failure could not tell a slow window
        # manager from a lost key.
        print(f"   the window left the screen {round((time.monotonic() - pressed) * 1000)} ms later;"
              f" {p.s.windows_now()}", flush=True)
        p.s.release()
        p.expect_idle(let_go_where)
        come_back()
        if not poll(STUCK_S, p.s.window_titled, "Kobant"):
            raise Failure(f"the window did not come back: {p.s.windows_now()}")

    if way == "minimise":
        check("the window minimised while a peg is held, the button let go, the window brought back")
        away_while_held(lambda: p.s.xdotool("windowminimize", main),
                        "the window manager did not minimise the window",
                        "the button let go while the window is minimised",
                        lambda: p.s.xdotool("windowactivate", main))
    elif way in AWAY_BY_KEY:
        what, away, back, where = AWAY_BY_KEY[way]
        check(what)
        away_while_held(lambda: p.s.key(away), f"{away} left the window on the screen",
                        f"the button let go on {where}", lambda: p.s.key(back))
    elif way == "workspace":
        check("the window sent to another workspace while a peg is held, the button let go, the window brought back")
        away_while_held(lambda: p.s.command(f"{criteria} move container to workspace number 2"),
                        "the window is still shown after its move to workspace 2",
                        "the button let go while the window is away",
                        lambda: (p.s.command(f"{criteria} move container to workspace number 1"),
                                 p.s.command(f"{criteria} focus")))
    elif way == "menu":
        check("the menu opened by alt+g while a peg is held, the button let go over it, Escape")
        hold_13_over_1()
        p.open_game_menu()
        p.s.release()
        p.s.key("Escape")
    elif way == "scratchpad":
        check("the window hidden by the compositor while a peg is held, the button let go, the window shown again")
        away_while_held(lambda: p.s.command(f"{criteria} move scratchpad"),
                        "the window is still shown after its move to the scratchpad",
                        "the button let go while the window is away",
                        lambda: p.s.command(f"{criteria} scratchpad show"))
    elif way == "lock":
        check("a screen locker takes the pointer while a peg is held; the button let go, the screen unlocked")
        hold_13_over_1()
        locker = p.s.spawn("swaylock", ["swaylock", "--color", "000000"])
        # Locked: the locker's surface covers the output, the board is gone.
        if not poll(STUCK_S, lambda: p.shoot("locked").at(p.px(p.main_x + 20), p.px(p.main_y + 100)) == (0, 0, 0)):
            raise Failure(f"swaylock did not cover the screen (see {p.shot_path})")
        p.s.release()
        p.expect_idle("the button let go while the window is away")
        time.sleep(0.2)
        locker.terminate()
        locker.wait(5)
        version = p.s.msg("-t", "get_version")
        if (version["major"], version["minor"]) >= (1, 8):
            # From sway 1.8 on, a locker that ends without unlocking leaves
            # the session locked, and only a password unlocks it: the board
            # is out of reach, the watch's stop already checked.
            print(f"   sway {version['major']}.{version['minor']} keeps the session locked: nothing more to see")
            return
    elif way == "other-client":
        check("a peg let go over another client's window")
        other = p.s.spawn("other", [p.s.program], {"QT_QPA_PLATFORM": "wayland"})

        def other_window(placed=False):
            for node in p.s.msg_tree_windows():
                if node.get("pid") == other.pid and (not placed or node["rect"]["x"] < 100):
                    return node
            return None
        found = poll(STUCK_S, other_window)
        if not found:
            raise Failure("the other client's window did not show")
        # Beside the main window, which sway centred as it did this one.
        p.s.command(f"[con_id={found['id']}] move position 20 20")
        p.s.command(f"{criteria} focus")
        placed = poll(STUCK_S, other_window, True)
        if not placed:
            raise Failure("sway did not move the other client's window")
        ox, oy, ow, oh = p.s.client_rect(placed)
        p.hold_cell_over(13, None)
        p.s.glide(*p.cell_centre(13), ox + ow // 2, oy + oh // 2)
        p.s.release()
    elif way == "busy-compositor":
        check("the compositor, too busy to answer the program's frames for a while, lets the held peg land")
        hold_13_over_1()
        # Stopped, sway answers no frame, as a loaded one answers late; the
        # seconds box is drawn again meanwhile, and Qt waits for its frame.
        sway = p.s.processes["sway"]
        os.kill(sway.pid, signal.SIGSTOP)
        try:
            time.sleep(2.5)
        finally:
            os.kill(sway.pid, signal.SIGCONT)
        p.s.release()
        p.expect_board("landed", "ooooo o.ooo oo.oo ooooo ooooo", "the jump 13 -> 1 after the compositor's pause")
        p.expect_idle("after the jump")
        return
    elif way == "close":
        check("the window closed by the compositor while a peg is held ends the program as its close box does")
        hold_13_over_1()
        p.s.command(f"{criteria} kill")
        status = p.s.program_status(STUCK_S)
        if status is None:
            raise Failure(f"the program still runs {STUCK_S} s after the compositor closed its window mid-drag: {p.s.windows_now()}")
        if status != 0:
            raise Failure(f"the program ended with status {status}")
        p.s.release()
        return
    else:
        raise Failure(f"no way '{way}' to lose a release")

    if not poll(STUCK_S, p.s.focused_window_titled, "Kobant"):
        raise Failure(f"the main window did not come back with the keyboard: {p.s.windows_now()}")
    p.read_main()
    check("the peg is back, the pointer normal, the program idle")
    p.pointer_to_cell(1)
    time.sleep(0.1)
    if p.board_shows("pointer-back", ".oooo ooooo ooooo ooooo ooooo", carried_at=1):
        raise Failure(f"the pointer over the board still carries the lifted peg (see {p.shot_path})")
    p.expect_board("back", NEW_BOARD, f"after the drag ({way})")
    p.pointer_to_cell(13)
    p.expect_pointer_back(normal, f"after the drag ({way})")
    p.expect_idle(f"after the drag ({way})")

    # The buttons are up by the time the drag watch asks, but the release may
    # still wait in the program's queue: the watch must not put back a peg
    # whose drop is on its way.
    check("the next jumps land, each taken back and played again")
    for round_ in range(1, 6):
        p.drag_cell(13, 1)
        p.expect_board(f"jump-{round_}", "ooooo o.ooo oo.oo ooooo ooooo", f"jump {round_} of 13 -> 1")
        p.menu_command("u")
        p.expect_board(f"taken-back-{round_}", NEW_BOARD, f"take-back {round_}")


if __name__ == "__main__":
    run(test)
