#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Boards one and two cells wide: the window stays wide enough for the
menu's title and the strip through "秒", both drawn as on the 5 x 5 board,
with the cells where they always are; a board at least that wide keeps its
window to the pixel.

Usage: narrow_board_test.py PROGRAM RESOURCES"""

from player import MARGIN, PITCH, STRIP, STUCK_S, Failure, check, poll, run


def last_ink_column(region):
    """The rightmost column with a pixel unlike its row's last one, the
    background; -1 for none."""
    last = -1
    for y in range(region.height):
        row = region.pixels[y * region.width:(y + 1) * region.width]
        for x in range(region.width - 1, last, -1):
            if row[x] != row[-1]:
                last = x
                break
    return last


def test(p, _args):
    def client_crop(x, y, w, h):
        """A region of the current shot, in the main window's client coordinates."""
        return p.shot.crop(p.px(p.main_x + x), p.px(p.main_y + y), p.px(w), p.px(h))

    check("the 5 x 5 window: what the menu bar and the strip hold")
    p.open_main_window(190, 226)
    p.expect_board("start", ".oooo ooooo ooooo ooooo ooooo", "first board")
    # The menu bar less its bottom line, and the strip, as they are on a
    # board wide enough for both.
    wide_menu = client_crop(0, 0, 190, p.menu_h - 2)
    wide_strip = client_crop(0, p.menu_h, 190, STRIP)
    title_end = last_ink_column(wide_menu) + 1
    strip_end = last_ink_column(wide_strip) + 1
    if not (title_end > 20 and 100 <= strip_end <= 111):
        raise Failure(f"the menu's title seems to end at {title_end} px and the strip's content at {strip_end} px")
    # "秒" ends at 1665 twips; the menu's title may need more.
    least_width = max(title_end, 111)
    print(f"   the title ends at {title_end} px, the strip at {strip_end} px: at least {least_width} px wide")

    for width, height, board in ((1, 3, ". o o"), (2, 2, ".o oo")):
        check(f"a board {width} wide and {height} high")
        p.open_settings()
        p.enter_board_size(width, height)
        p.cols = width
        client_height = STRIP + MARGIN + PITCH * height

        def height_is():
            p.read_main()
            return p.win_h == p.menu_h + client_height
        if not poll(STUCK_S, height_is):
            raise Failure(f"the {width} x {height} window is {p.win_h - p.menu_h} high below the menu bar,"
                          f" expected {client_height}")
        if p.win_w < least_width:
            raise Failure(f"the {width} x {height} window is {p.win_w} px wide, narrower than the menu's title"
                          f" and the strip's {least_width}")
        p.expect_size_fixed(f"window of the {width} x {height} board")
        print(f"   {width} x {height}: the window is {p.win_w} x {client_height} below the menu bar")
        # Cells at x = 5 and every 37 px, nothing else painted right of them.
        p.expect_board(f"narrow-{width}", board, f"new {width} x {height} board")
        board_right = MARGIN + PITCH * width - MARGIN
        right = client_crop(board_right, p.menu_h + STRIP, p.win_w - board_right, PITCH * height)
        if len(right.colours()) != 1:
            raise Failure(f"right of the {width}-column board, the window holds {len(right.colours())} colours,"
                          f" not the background alone (see {p.shot_path})")
        if client_crop(0, 0, p.win_w, p.menu_h - 2) != wide_menu.crop(0, 0, p.px(p.win_w), p.px(p.menu_h - 2)):
            raise Failure(f"the menu bar of the {width} x {height} window is not drawn as the 5 x 5 one's"
                          f" (see {p.shot_path})")
        if client_crop(0, p.menu_h, p.win_w, STRIP) != wide_strip.crop(0, 0, p.px(p.win_w), p.px(STRIP)):
            raise Failure(f"the strip of the {width} x {height} window is not drawn as the 5 x 5 one's"
                          f" (see {p.shot_path})")

    check("a board 3 wide, wide enough already, keeps its window to the pixel")
    p.new_board(3, 1, 116, 78)
    p.expect_board("three-by-one", ".oo", "new 3 x 1 board")


if __name__ == "__main__":
    run(test)
