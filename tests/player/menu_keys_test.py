#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keys stay with the board whatever the menu bar did: after every way
of opening and closing the game menu, and every command chosen from it, the
arrows, Space and Enter play again, and a screen reader is back on the
board. While the bar itself holds the keys (Alt alone, or a menu closed by
Escape) its title is drawn as when its menu is open. Each way starts on a
fresh program, the board with the keyboard. The menu's popup is told by
the X server: X11 only.

Usage: menu_keys_test.py PROGRAM RESOURCES"""

import time

from player import STUCK_S, Failure, check, poll, run

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"
JUMPED = "o..oo ooooo ooooo ooooo ooooo"
WAYS = ["plain_start", "escape_start", "escape_settings_cancel", "escape_settings_ok", "escape_twice",
        "alt_alone", "take_back", "start_button"]


def test(p, _args):
    def title(shot):
        """The menu bar's title "ゲーム(G)"."""
        return shot.crop(p.main_x, p.main_y, 60, p.menu_h)

    def menu_key(key, state):
        """The key, then a wait for the menu to be open or closed."""
        p.s.key(key)
        if state == "open" and not poll(STUCK_S, p.s.menu_open):
            raise Failure(f"after {key} no menu is open: {p.s.windows_now()}")
        if state == "closed" and not poll(STUCK_S, lambda: not p.s.menu_open()):
            raise Failure(f"after {key} the menu is still open: {p.s.windows_now()}")

    def expect_title_held(name, what):
        """The title shows that the bar holds the keys: as the open menu draws it."""
        if not poll(STUCK_S, lambda: title(p.shoot(name)) == title_open):
            raise Failure(f"{what}: the menu bar holds the keys but its title does not show it (see {p.shot_path})")
        if title(p.shot) == title_plain:
            raise Failure(f"{what}: the held title looks as the plain one")

    def settings_closed_by(key):
        if not poll(STUCK_S, p.s.focused_window_titled, "設定"):
            raise Failure(f"alt+g, o opened no window titled 設定 with the keyboard: {p.s.windows_now()}")
        p.s.key(key)
        if not poll(STUCK_S, lambda: not p.s.window_titled("設定")):
            raise Failure(f"{key} left the settings dialog open: {p.s.windows_now()}")

    def expect_keys_play(what, name):
        """A jump from 3 over 2 into 1, by the keys only; the reader is on the board."""
        if not poll(STUCK_S, lambda: (p.reader("focus") or "").startswith("行")):
            raise Failure(f"{what}: the reader is on '{p.reader('focus') or 'nothing'}', not on a cell of the board")
        for key in ["Up"] * 4 + ["Left"] * 4 + ["Right", "Right", "space", "Left", "Left", "Return"]:
            p.s.key(key)
            time.sleep(0.02)
        p.expect_board(name, JUMPED, f"{what}: a jump by the keys from 3 into 1")

    p.open_main_window(190, 226, accessibility=True)
    p.expect_board("start", NEW_BOARD, "first board")
    title_plain = title(p.shoot("title-plain"))
    menu_key("alt+g", "open")
    title_open = title(p.shoot("title-open"))
    menu_key("Escape", "closed")
    p.s.key("Escape")

    for way in WAYS:
        check(way)
        p.s.restart_program()
        if not poll(STUCK_S, p.s.focused_window_titled, "Kobant"):
            raise Failure(f"no window titled Kobant with the keyboard after a restart: {p.s.windows_now()}")
        p.read_main()
        p.expect_board(f"{way}-new", NEW_BOARD, f"{way}: a new board")
        if way == "plain_start":
            menu_key("alt+g", "open")
            menu_key("s", "closed")
        elif way.startswith("escape_"):
            menu_key("alt+g", "open")
            menu_key("Escape", "closed")
            expect_title_held(f"{way}-held", "alt+g, Escape")
            menu_key("alt+g", "open")
            if way == "escape_start":
                menu_key("s", "closed")
            elif way == "escape_settings_cancel":
                p.s.key("o")
                settings_closed_by("Escape")
            elif way == "escape_settings_ok":
                p.s.key("o")
                settings_closed_by("Return")
            elif way == "escape_twice":
                menu_key("Escape", "closed")
                p.s.key("Escape")
        elif way == "alt_alone":
            p.s.key("alt")
            expect_title_held(f"{way}-held", "Alt alone")
            p.s.key("Escape")
        elif way == "take_back":
            expect_keys_play("a first jump", f"{way}-first")
            menu_key("alt+g", "open")
            menu_key("Escape", "closed")
            menu_key("alt+g", "open")
            menu_key("u", "closed")
            p.expect_board(f"{way}-taken-back", NEW_BOARD, "alt+g, Escape, alt+g, u")
        elif way == "start_button":
            menu_key("alt+g", "open")
            menu_key("Escape", "closed")
            p.s.click(p.main_x + 23, p.main_y + p.menu_h + 16)
        expect_keys_play(way, f"{way}-jumped")


if __name__ == "__main__":
    run(test)
