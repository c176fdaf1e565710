#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The seconds box shows every count whole, however many digits it has. The
program runs on a sped-up clock (libfaketime); a game on the 3 x 1 board
ends with the one jump 3 -> 1, let go the moment the seconds reach a
target, so the count stays on show; a screen reader tells the exact count,
and the box's pixels must hold that many glyphs, clear of its left edge.
A target of 32767 is the clock's own end: the count stops there by itself.
The release comes through the accessibility bus's own XTEST: X11 only.

Usage: clock_digits_test.py PROGRAM RESOURCES SPEED TARGET..."""

import glob
import os
import sys
import time

from player import STUCK_S, Failure, check, poll, run


def seconds_ink(box):
    """The ink inside the box's one-pixel border: the first column with any
    (1 is the inner edge, None for none) and the number of glyphs, runs of
    columns with a dark stroke parted by columns without one, so that the
    faint edges of neighbouring digits do not join them. Any ink is anything
    darker than light grey, so the faint edge of a digit cut by the border
    counts; grey is Rec. 709 luma of the stored values."""
    inked, stroke = set(), set()
    for y in range(1, 20):
        for x in range(1, 35):
            r, g, b = box.pixels[y * box.width + x]
            grey = 0.2126 * r + 0.7152 * g + 0.0722 * b
            if grey < 200:
                inked.add(x)
            if grey < 140:
                stroke.add(x)
    glyphs = sum(1 for x in range(1, 35) if x in stroke and x - 1 not in stroke)
    return (min(inked) if inked else None), glyphs


def test(p, args):
    if len(args) < 2 or not all(arg.isdigit() for arg in args):
        raise Failure("usage: ... SPEED TARGET...")
    speed, targets = int(args[0]), [int(arg) for arg in args[1:]]
    # The library itself rather than the faketime command, which would stand
    # between the test and the program's process.
    libraries = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not libraries:
        print("SKIP: no libfaketime (Debian: faketime)")
        sys.exit(77)
    # The clock runs fast only from a minute after the program started. At
    # that speed every timeout in the program is as much shorter: the 25 s a
    # D-Bus call may wait become 12.5 ms, and on a loaded machine the
    # accessibility bridge was seen giving up at start-up, which no player
    # meets. The program starts and a reader finds it at the real speed,
    # then the clock jumps ahead by a minute's worth and runs fast; its
    # seconds count only from a pick-up.
    # File times stay true: fontconfig, shown faked ones, rescans every font
    # folder and, run as root, leaves the system's font caches in a state
    # every other process on the machine rejects and rescans in turn.
    extra_env = {"LD_PRELOAD": libraries[0], "FAKETIME": f"+0 x{speed}",
                 "FAKETIME_START_AFTER_SECONDS": str(STUCK_S), "NO_FAKE_STAT": "1"}
    if os.environ.get("ASAN_OPTIONS"):
        # A sanitizer's runtime would refuse to come after libfaketime.
        extra_env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":verify_asan_link_order=0"

    def expect_seconds_whole(count):
        """The box of the current shot shows count whole: as many glyphs as
        digits, none touching the border."""
        first, glyphs = seconds_ink(p.shot.crop(p.main_x + 50, p.main_y + p.menu_h + 5, 36, 21))
        if glyphs != len(str(count)):
            raise Failure(f"at {count} seconds the box shows {glyphs} glyphs, not {len(str(count))}"
                          f" (see {p.shot_path})")
        if first is None or first < 2:
            raise Failure(f"at {count} seconds the digits touch the box's left edge, with no clear column"
                          f" between them and the border (see {p.shot_path})")
        print(f"   {count} seconds: {glyphs} glyphs, the first ink {first} px inside the border")

    def program_age():
        """Seconds since the program started, by the machine's own clock."""
        with open(f"/proc/{p.s.program_pid}/stat") as stat:
            started = int(stat.read().rsplit(")", 1)[1].split()[19]) / os.sysconf("SC_CLK_TCK")
        with open("/proc/uptime") as uptime:
            return float(uptime.read().split()[0]) - started

    def wait_for_the_fast_clock():
        """Until the moment the program's clock starts to run fast."""
        while program_age() <= STUCK_S + 1:
            time.sleep(0.2)

    def settled_seconds():
        """The seconds a reader hears, once they stay put for a moment."""
        first = p.reader("seconds")
        time.sleep(0.3)
        second = p.reader("seconds")
        return first if first is not None and first == second else None

    p.open_main_window(190, 226, extra_env, accessibility=True)
    try:
        p.expect_board("start", ".oooo ooooo ooooo ooooo ooooo", "first board")
        if not poll(STUCK_S, p.reader, "seconds"):
            raise Failure("no screen reader finds the seconds box")

        check("a 3 x 1 board, the seconds at 0")
        p.new_board(3, 1, 116, 78)
        p.expect_board("three-by-one", ".oo", "new 3 x 1 board")
        expect_seconds_whole(0)
    except Failure as failure:
        # On the fast clock Qt's 100 ms grace between the focus leaving the
        # window for its menu's keyboard grab and reaching the menu is 50 us
        # at 2000 x: the application counts itself inactive and the menu
        # closes as it opens. The set-up's menus are meant for the real speed.
        age = program_age() if p.s.program_running() else 0
        if age > STUCK_S:
            raise Failure(f"{failure}; the set-up ran {age:.0f} s, past the {STUCK_S} s the clock runs at the real"
                          " speed, so its menus met the fast clock, where a menu can close as it opens") from failure
        raise
    wait_for_the_fast_clock()

    for target in targets:
        if target == 32767:
            check(f"the clock runs to its end, 32767 seconds, at {speed} times the speed")
            p.drag_cell(3, 3)
            # However slowly a loaded machine counts, only a clock that stops
            # short of the end for a minute fails.
            last_counted, moved = None, time.monotonic()
            while settled_seconds() != "32767":
                counted = p.reader("seconds") or "none"
                if counted != last_counted:
                    last_counted, moved = counted, time.monotonic()
                if time.monotonic() - moved >= STUCK_S:
                    raise Failure(f"the seconds stopped at {counted} for {STUCK_S} s, short of 32767")
            p.expect_board("at-limit", ".oo", "the board with its peg put back")
            expect_seconds_whole(32767)
            continue
        check(f"a game ended when the seconds reach {target}, at {speed} times the speed")
        p.hold_cell_over(3, 1)
        seen = p.reader("release-at", target, *p.cell_centre(1))
        if seen is None:
            raise Failure(f"the seconds never reached {target} while the peg was held")
        p.s.input.buttons = 0
        let_go = time.monotonic()
        if not poll(STUCK_S, p.s.focused_window_titled, "KOBANT"):
            raise Failure(f"no end message after the jump 3 -> 1: {p.s.windows_now()}")
        # The clock may run on until the release reaches the program, however
        # long a loaded machine takes, but not while the end message is up.
        slack = speed * (int(time.monotonic() - let_go) + 1)
        p.close_message_box()
        count = settled_seconds()
        if count is None:
            raise Failure("the seconds still run after the game's end")
        if not int(seen) <= int(count) < int(seen) + slack:
            raise Failure(f"the game ended at {count} seconds, let go at {seen}")
        p.expect_board(f"ended-{count}", "o..", "the board after the last jump")
        expect_seconds_whole(count)
        # The start button, not the menu: on the fast clock a menu can close
        # as it opens (see the set-up).
        p.s.click(p.main_x + 23, p.main_y + p.menu_h + 16)
        p.expect_board(f"new-after-{count}", ".oo", "a new 3 x 1 game")


if __name__ == "__main__":
    run(test)
