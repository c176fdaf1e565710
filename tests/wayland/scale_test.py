#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on an output of scale 2, as on a high-density screen under
Wayland: the window keeps its size in the compositor's coordinates, so it
is twice the size in pixels; every cell and the lifted peg on the pointer
are the program's pictures with each pixel doubled, nothing a smoothing
filter would add; no text is cut by the edges of its control.

Usage: scale_test.py PROGRAM RESOURCES SCALE"""

import sys
import time

from player import STRIP, STUCK_S, Failure, check, run

NEW_BOARD = ".oooo ooooo ooooo ooooo ooooo"


def dark(pixel):
    return sum(pixel) < 3 * 80


def expect_text_whole(p, what, rect, origin):
    """The dark ink inside rect (x, y, w, h, logical, from origin) neither
    is missing nor touches rect's right or bottom edge, where a control cuts
    what it cannot hold."""
    x, y, w, h = (p.px(v) for v in (origin[0] + rect[0], origin[1] + rect[1], rect[2], rect[3]))
    region = p.shot.crop(x, y, w, h)
    inked = [(i % w, i // w) for i, pixel in enumerate(region.pixels) if dark(pixel)]
    if not inked:
        raise Failure(f"{what}: no text drawn in {rect} (see {p.shot_path})")
    right, bottom = max(ix for ix, _ in inked), max(iy for _, iy in inked)
    if right >= w - 1 or bottom >= h - 1:
        raise Failure(f"{what}: the text reaches the edge of its {rect[2]}x{rect[3]} control,"
                      f" cut (see {p.shot_path})")


def test(p, args):
    scale = p.scale
    check(f"at scale {scale} the window opens at its own size, {scale} pixels to each of its points")
    p.open_main_window(190, 226)
    if p.s.output_pixels_per_point() != scale:
        raise Failure(f"the output has {p.s.output_pixels_per_point()} pixels to a point, not {scale}")
    p.expect_board("start", NEW_BOARD, f"first board, each picture's pixel {scale} x {scale}")

    check("the board holds only the pictures' colours and its own")
    x, y = p.px(p.main_x), p.px(p.main_y + p.menu_h + STRIP)
    board = p.shot.crop(x, y, p.px(p.win_w), p.px(226 - STRIP))
    allowed = {p.background()}
    for picture in p.pictures.values():
        allowed |= picture.colours()
    stray = board.colours() - allowed
    if stray:
        raise Failure(f"the board shows colours of no picture: {sorted(stray)[:5]} (see {p.shot_path})")

    check("the menu's title and the strip's texts are whole")
    main = (p.main_x, p.main_y)
    expect_text_whole(p, "the menu's title ゲーム(G)", (0, 0, 80, p.menu_h), main)
    expect_text_whole(p, "the unit 秒", (90, p.menu_h + 10, 21, 21), main)
    expect_text_whole(p, "the seconds 0", (50, p.menu_h + 5, 36, 21), main)

    check("the lifted peg rides on the pointer, its pixels doubled too")
    p.hold_cell_over(13, 1)
    p.expect_board("held", "^oooo ooooo oo@oo ooooo ooooo",
                   "the peg of 13 held over 1, under the lifted peg", carried_at=1)
    p.s.release()
    p.expect_board("jump", "ooooo o.ooo oo.oo ooooo ooooo", "after the jump 13 -> 1")

    check("the settings dialog's texts are whole")
    dialog = p.open_settings()
    _, _, w, h = p.s.client_rect(dialog)
    if (w, h) != (319, 189):
        raise Failure(f"settings dialog is {w}x{h}, expected 319x189")
    texts = [("面の大きさ :", (35, 10, 111, 16)), ("×", (85, 30, 16, 16)),
             ("ピンの間隔 :", (35, 60, 111, 16)), ("アイコンに枠を付ける", (35, 105, 216, 21)),
             ("開始位置をランダムにする", (35, 130, 216, 16)), ("OK", (130, 160, 86, 21)),
             ("キャンセル", (225, 160, 86, 21))]
    # On a loaded machine sway may give the dialog the keyboard before it
    # has framed it: its place is read again with every shot.
    deadline = time.monotonic() + STUCK_S
    while True:
        x, y, w, h = p.s.client_rect(p.s.window_titled("設定") or dialog)
        p.shoot("settings")
        try:
            for what, rect in texts:
                expect_text_whole(p, what, rect, (x, y))
            break
        except Failure:
            if time.monotonic() >= deadline:
                raise
            time.sleep(0.1)
    p.s.key("Escape")


if __name__ == "__main__":
    run(test, scale=int(sys.argv[3]) if len(sys.argv) > 3 else 2)
