#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's own options, as the manual page lists them: under each the window
still fits its board, and -reverse (which would lay a window out from right
to left) leaves the main window and the settings dialog drawn to the pixel
as without it: strip, menu and board where they always are. X11 only: the
options name its display and platform.

Usage: window_options_test.py PROGRAM RESOURCES"""

import os

from player import MARGIN, PITCH, STRIP, STUCK_S, Failure, check, poll, run
from screen_pixels import read_ppm

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"
TWO_BY_TWO = ".o oo"


def cases(display):
    """Each case: the options, then "same" when the window is drawn as
    without them, "placed X Y" when it is also placed so (its frame's
    corner), or "fits" when the style draws it otherwise and only the
    board's size and place are held."""
    return [
        ("-reverse", "same"),
        ("--reverse -name peg", "same"),
        ("-platform xcb", "same"),
        (f"-display {display}", "same"),
        ("-name peg", "same"),
        ("-qwindowgeometry 400x300+40+50", "placed 40 50"),
        ("-qwindowgeometry 100x80", "same"),
        ("-style Fusion", "fits"),
        ("-style Windows", "fits"),
        ("-reverse -style Windows", "fits"),
    ]


def test(p, _args):
    def keep(image_path, name):
        """With KOBANT_E2E_KEEP set to a directory, a shot is kept there as
        name.png, three times its size, to be looked at."""
        folder = os.environ.get("KOBANT_E2E_KEEP")
        if folder:
            os.makedirs(folder, exist_ok=True)
            p.s.run(["convert", image_path, "-scale", "300%", os.path.join(folder, name + ".png")])

    def client_shot(name):
        """The main window's client area (menu bar, strip, board), the
        pointer parked where it lights nothing up."""
        p.park()
        p.read_main()
        path, origin = p.s.shoot(name, (p.main_x, p.main_y, p.win_w, p.win_h))
        return path, read_ppm(path, *origin)

    def dialog_shot(name, want, what):
        """The settings dialog, opened from the menu, once it is drawn as
        want (None: as soon as it shows); closed again by Escape. Its text
        box's cursor blinks, so its pixels are compared until they match."""
        dialog = p.open_settings()
        rect = p.s.client_rect(dialog)
        shot = {}

        def drawn():
            p.park()
            shot["path"], origin = p.s.shoot(name, rect)
            shot["image"] = read_ppm(shot["path"], *origin)
            return want is None or shot["image"] == want[1]
        if not poll(STUCK_S, drawn):
            raise Failure(f"{what} (see {shot['path']}, and {want[0]})")
        keep(shot["path"], name)
        p.s.key("Escape")
        if not poll(STUCK_S, lambda: not p.s.window_titled("設定")):
            raise Failure(f"Escape left the settings dialog open: {p.s.windows_now()}")
        p.focus_main_window()
        return shot["path"], shot["image"], rect

    def new_board_2_by_2():
        """A 2 x 2 board from the settings, once the window has its height."""
        p.open_settings()
        p.enter_board_size(2, 2)
        p.cols = 2

        def two_rows_high():
            p.read_main()
            return p.win_h == p.menu_h + STRIP + MARGIN + PITCH * 2
        if not poll(STUCK_S, two_rows_high):
            raise Failure(f"the 2 x 2 window is {p.win_h} high, menu bar included")

    def viewable(window):
        return "IsViewable" in p.s.run(["xwininfo", "-id", window], check=False).stdout.decode()

    def restart_with(options):
        """The program anew with options, once the old one's window is gone."""
        old = p.read_main()
        p.s.end(p.s.processes.get("program"))
        # The server may hand the next program the same window id.
        if not poll(STUCK_S, lambda: not viewable(old)):
            raise Failure(f"window {old} outlives its program")
        p.s.start_program(None, options.split())
        window = poll(STUCK_S, p.s.focused_window_titled, "Kobant")
        if not window:
            raise Failure(f"kobant {options}: no window titled Kobant with the keyboard within {STUCK_S} s:"
                          f" {p.s.windows_now()}")
        p.read_main(window)

    def board_below_a_menu_bar():
        """The height of the menu bar above a new board, if the shot shows one."""
        p.shoot("find")
        for menu_h in range(15, 41):
            p.menu_h = menu_h
            if p.board_state(5) == NEW_BOARD:
                return menu_h
        return None

    check("without options: the window and the dialog as every test knows them")
    p.open_main_window(190, 226)
    plain_menu_h = p.menu_h
    p.expect_board("plain", NEW_BOARD, "the first board")
    plain_5 = client_shot("client-plain-5")
    plain_dialog = dialog_shot("plain-dialog", None, "the settings dialog shows nothing")
    main_x, main_y = p.main_x, p.main_y
    plain_dialog_offset = (plain_dialog[2][0] - main_x, plain_dialog[2][1] - main_y)
    new_board_2_by_2()
    p.expect_board("plain-2", TWO_BY_TWO, "the 2 x 2 board")
    plain_2 = client_shot("client-plain-2")
    print(f"   5 x 5: 190 x {226 + p.menu_h}; 2 x 2: {p.win_w} x {p.win_h};"
          f" the dialog at {plain_dialog_offset} from the window")

    for options, want in cases(p.s.env["DISPLAY"]):
        check(f"kobant {options}")
        restart_with(options)
        p.cols = 5
        p.menu_h = plain_menu_h
        if want == "fits":
            # A style draws its own menu bar, and may paint the board's
            # background otherwise: find the board below it, then hold the
            # window to it.
            menu_h = poll(STUCK_S, board_below_a_menu_bar)
            if not menu_h:
                raise Failure(f"kobant {options}: no new board below a menu bar (see {p.shot_path})")
            p.menu_h = menu_h
        p.expect_client_size(190, 226)
        p.expect_board("case", NEW_BOARD, f"kobant {options}: the first board")
        kept_name = "options" + options.replace(" ", "_")
        if want == "fits":
            if os.environ.get("KOBANT_E2E_KEEP"):
                keep(client_shot(kept_name)[0], kept_name)
            continue
        case_5 = client_shot("client-case-5")
        keep(case_5[0], kept_name)
        if case_5[1] != plain_5[1]:
            raise Failure(f"kobant {options}: the 5 x 5 window is not drawn as without options"
                          f" (see {case_5[0]} and {plain_5[0]})")
        if want.startswith("placed"):
            x, y = (int(n) for n in want.split()[1:])
            frame = p.s.frame_origin(p.read_main())
            if frame != (x, y):
                raise Failure(f"kobant {options}: the window's frame is at {frame[0]},{frame[1]}, not {x},{y}")
        if "reverse" not in options:
            continue
        case_dialog = dialog_shot("case-dialog", plain_dialog, f"kobant {options}: the settings dialog is not"
                                  " drawn as without options")
        offset = (case_dialog[2][0] - p.main_x, case_dialog[2][1] - p.main_y)
        if offset != plain_dialog_offset:
            raise Failure(f"kobant {options}: the dialog is at {offset[0]},{offset[1]} from the window,"
                          f" not {plain_dialog_offset[0]},{plain_dialog_offset[1]}")
        new_board_2_by_2()
        p.expect_board("case-2", TWO_BY_TWO, f"kobant {options}: the 2 x 2 board")
        case_2 = client_shot("client-case-2")
        keep(case_2[0], kept_name + "_2_by_2")
        if case_2[1] != plain_2[1]:
            raise Failure(f"kobant {options}: the 2 x 2 window ({p.win_w} x {p.win_h}) is not drawn as without"
                          f" options (see {case_2[0]} and {plain_2[0]})")


if __name__ == "__main__":
    run(test)
