# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player does and sees, in the words of the game, on either desktop:
the board read cell by cell from screenshots, exactly against the program's
own pictures; the pointer's picture; the menu, the settings dialog and the
message boxes. The desktop is a backend behind these verbs: X11 (Xvfb and
openbox, input through XTEST) or Wayland (headless sway, input through
wayvnc's RFB), chosen by KOBANT_DESKTOP ("x11" or "wayland", the default;
on X11 KOBANT_WINDOW_MANAGER is "openbox", the default, or "none"), so that
one scenario plays on both.

A board reads as its rows separated by blanks, one letter a cell, in the
letters of every test (tests/support/BoardText.h):
  o peg   . hole   @ sunken hole (peg lifted)   ^ raised hole
  ? anything else, however close to one of these."""

import base64
import io
import os
import re
import shutil
import sys
import tarfile
import time
import traceback

from checks import Failure, check, poll
from screen_pixels import read_ppm, read_xpm

from checks import STUCK_S

# What a scenario takes from here.
__all__ = ["CELL", "PITCH", "MARGIN", "STRIP", "STUCK_S", "Failure", "Player", "check", "poll", "run", "solved_game", "jumped"]

CELL, PITCH, MARGIN, STRIP = 32, 37, 5, 36
READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "accessible_reader.py")
LETTERS = {"pin32": "o", "non": ".", "curpin": "@", "ok": "^"}


def solved_game(here):
    """The 23 jumps of the won game that the unit tests also play."""
    with open(os.path.join(here, "..", "support", "SolvedGame.h")) as f:
        jumps = [(int(a), int(b)) for a, b in re.findall(r"\{(\d+), (\d+)\}", f.read())]
    if len(jumps) != 23:
        raise Failure(f"tests/support/SolvedGame.h holds {len(jumps)} jumps, not 23")
    return jumps


def jumped(board, source, target):
    """A 5 x 5 board as the players read it, after the peg in source jumped
    to target."""
    cells = list(board.replace(" ", ""))
    cells[source - 1] = cells[(source + target) // 2 - 1] = "."
    cells[target - 1] = "o"
    return " ".join("".join(cells[row:row + 5]) for row in range(0, 25, 5))


class Player:
    def __init__(self, session, resources):
        self.s = session
        self.resources = os.path.abspath(resources)
        self.scale = session.scale
        self.pictures = {name: read_xpm(os.path.join(resources, name + ".xpm")).scaled(self.scale)
                         for name in list(LETTERS) + ["pindrag"]}
        self.cols = 5
        self.cursor = 1  # the board's cell cursor, where the keys left it
        self.shot = None
        self.shot_path = None
        self.shots = 0
        self.readings = []

    # -- the main window ------------------------------------------------------

    def open_main_window(self, board_w, board_h, extra_env=None, accessibility=False, reader=None):
        """accessibility: the accessibility bus runs before the program
        starts, as on a desktop with a screen reader on; reader: a screen
        reader started then too (its start())."""
        self.s.accessibility = accessibility
        self.s.start()
        if reader:
            reader.start()
        self.s.start_program(extra_env)
        node = poll(STUCK_S, self.s.focused_window_titled, "Kobant")
        if not node:
            raise Failure(f"no window titled Kobant with the keyboard within {STUCK_S} s: {self.s.windows_now()}")
        self.read_main(node)
        self.menu_h = self.win_h - board_h
        if not 15 <= self.menu_h <= 40:
            raise Failure(f"window height {self.win_h} leaves an implausible menu bar of {self.menu_h} px")
        self.expect_client_size(board_w, board_h)

    def read_main(self, node=None):
        node = node or self.s.window_titled("Kobant", visible=False)
        if not node:
            raise Failure("the main window is gone")
        self.main_x, self.main_y, self.win_w, self.win_h = self.s.client_rect(node)
        return node

    def expect_client_size(self, w, h):
        def sized():
            self.read_main()
            return (self.win_w, self.win_h) == (w, h + self.menu_h)
        if not poll(STUCK_S, sized):
            raise Failure(f"the main window is {self.win_w}x{self.win_h - self.menu_h} below the menu bar,"
                          f" expected {w}x{h}")
        self.expect_size_fixed("main window")

    def expect_size_fixed(self, what):
        """The main window tells a window manager it can be neither smaller
        nor larger than it is (where the desktop lets a client say so)."""
        fault = self.s.size_not_fixed(self.read_main())
        if fault:
            raise Failure(f"the {self.win_w}x{self.win_h} {what} can be resized: {fault}")

    # -- screenshots and cells ------------------------------------------------

    def shoot(self, name):
        """The main window and what lies around it, as far as a pointer
        carried outside it goes."""
        self.shots += 1
        self.read_main()
        region = (self.main_x - 160, self.main_y - 60, self.win_w + 320, self.win_h + 120)
        self.shot_path, origin = self.s.shoot(f"{self.shots:03d}-{name}", region)
        self.shot = read_ppm(self.shot_path, *origin)
        return self.shot

    def px(self, logical):
        return logical * self.scale

    def cell_origin(self, cell):
        """Cell's top left on the output, logical pixels."""
        return (self.main_x + MARGIN + PITCH * ((cell - 1) % self.cols),
                self.main_y + self.menu_h + STRIP + MARGIN + PITCH * ((cell - 1) // self.cols))

    def cell_centre(self, cell):
        x, y = self.cell_origin(cell)
        return x + CELL // 2, y + CELL // 2

    def background(self):
        """The board's colour at the window's bottom right corner, beyond the
        reach of the keyboard's frame around the last cell."""
        return self.shot.at(self.px(self.main_x + self.win_w) - 1, self.px(self.main_y + self.win_h) - 1)

    def cell_letter(self, cell, background, carried=False):
        """carried: the pointer stands at the cell's centre carrying the
        lifted peg, which then covers the cell exactly."""
        x, y = self.cell_origin(cell)
        seen = self.shot.crop(self.px(x), self.px(y), self.px(CELL), self.px(CELL))
        carried = carried and self.s.shots_show_pointer
        for name, letter in LETTERS.items():
            shown = self.pictures[name].over(background)
            if seen == (self.lifted_over(shown) if carried else shown):
                return letter
        return "?"

    def board_state(self, rows, carried_at=None):
        background = self.background()
        return " ".join("".join(self.cell_letter(n, background, n == carried_at)
                                for n in range(row * self.cols + 1, row * self.cols + self.cols + 1))
                        for row in range(rows))

    def board_shows(self, name, wanted, carried_at=None):
        """carried_at: the cell where the pointer carries the lifted peg,
        seen in the shot where shots show the pointer, else asked of it."""
        self.shoot(name)
        self.seen = self.board_state(len(wanted.split()), carried_at)
        if carried_at and not self.s.shots_show_pointer and not self.pointer_carries_peg(name, None):
            self.seen += " (the pointer not the lifted peg)"
        # Kept for the reader of a failure.
        self.readings.append(f"{os.path.basename(self.shot_path)}: {self.seen}")
        return self.seen == wanted

    def expect_board(self, name, wanted, what, carried_at=None, keep=True):
        """Where shots show the pointer, with no button held it is parked
        first, off the board. keep: False keeps only the last shot of a
        wait that failed, for a check made hundreds of times a run."""
        if self.s.shots_show_pointer and not self.s.input.buttons and self.s.input.x < 1279:
            self.park()
        taken = []

        def shows():
            if taken and not keep:
                os.remove(taken.pop())
            answer = self.board_shows(name, wanted, carried_at)
            taken.append(self.shot_path)
            return answer
        if not poll(STUCK_S, shows):
            raise Failure(f"{what}: the board reads '{self.seen}', expected '{wanted}' (see {self.shot_path})")
        if not keep:
            os.remove(taken.pop())

    # -- the pointer's picture -------------------------------------------------
    # The headless compositor draws the pointer into every screenshot, so
    # what lies under it is known from elsewhere: the picture the cell should
    # show, or a shot taken with the pointer parked away. An X server leaves
    # it out of screenshots and tells it whole instead; reference is then
    # not needed.

    def park(self):
        """The pointer to the output's far corner, off everything read."""
        self.s.pointer_to(1279, 1023)

    def pointer_region(self, shot, x, y):
        half = self.px(CELL // 2)
        return shot.crop(self.px(x) - half, self.px(y) - half, 2 * half, 2 * half)

    def pointer_xy(self):
        return self.s.input.x // self.s.pixel_scale, self.s.input.y // self.s.pixel_scale

    def lifted_over(self, under):
        return self.pictures["pindrag"].on_pointer(under, self.s.pointer_slips)

    def pointer_carries_peg(self, name, reference):
        """The lifted peg at the pointer, over what reference (a shot with the
        pointer parked) shows there."""
        if not self.s.shots_show_pointer:
            return self.s.pointer_is(os.path.join(self.resources, "pindrag.xpm"))
        self.shoot(name)
        x, y = self.pointer_xy()
        return self.pointer_region(self.shot, x, y) == self.lifted_over(self.pointer_region(reference, x, y))

    def expect_pointer_carries_peg(self, where, reference):
        if not poll(STUCK_S, self.pointer_carries_peg, "carrying", reference):
            raise Failure(f"{where} the pointer is not the lifted peg (see {self.shot_path})")

    def expect_pointer_not_peg(self, when, reference):
        if not poll(STUCK_S, lambda: not self.pointer_carries_peg("not-carrying", reference)):
            raise Failure(f"{when} the pointer still carries the lifted peg (see {self.shot_path})")

    def pointer_over_peg(self, name):
        """The pointer's picture over a peg, the pointer at the cell's centre."""
        if not self.s.shots_show_pointer:
            return self.s.pointer_picture()
        self.shoot(name)
        return self.pointer_region(self.shot, *self.pointer_xy())

    def expect_pointer_back(self, normal, when):
        """normal: pointer_over_peg before the drag, over another peg."""
        if not poll(STUCK_S, lambda: self.pointer_over_peg("pointer") == normal):
            raise Failure(f"{when} the pointer over a peg is not the normal one it was before"
                          f" (see {self.shot_path})")

    # -- the hands -------------------------------------------------------------

    def pointer_to_cell(self, cell):
        self.s.pointer_to(*self.cell_centre(cell))

    def hold_cell_over(self, source, target):
        x0, y0 = self.cell_centre(source)
        self.s.pointer_to(x0, y0)
        self.s.press()
        if target is not None:
            self.s.glide(x0, y0, *self.cell_centre(target))

    def drag_cell(self, source, target):
        self.hold_cell_over(source, target)
        self.s.release()

    def cursor_keys(self, source, target):
        """The arrow keys that take the cell cursor from cell source to cell
        target: rows first, then columns."""
        row, col = divmod(source - 1, self.cols)
        to_row, to_col = divmod(target - 1, self.cols)
        return (["Down"] * (to_row - row) + ["Up"] * (row - to_row)
                + ["Right"] * (to_col - col) + ["Left"] * (col - to_col))

    def cursor_to(self, cell):
        """The arrow keys that take the cell cursor to cell."""
        for key in self.cursor_keys(self.cursor, cell):
            self.s.key(key)
        self.cursor = cell

    def outside_window(self):
        self.read_main()
        return self.main_x + self.win_w + 80, self.main_y + self.win_h // 2

    # -- menus and windows -----------------------------------------------------

    def focus_main_window(self):
        """A desktop without a window manager gives the keyboard to nothing:
        a click on a part of the strip that does nothing gives it back, as a
        player would."""
        self.read_main()
        self.s.give_keyboard(self.main_x + self.win_w - 3, self.main_y + self.menu_h + STRIP - 3)
        if not poll(STUCK_S, self.s.focused_window_titled, "Kobant"):
            raise Failure(f"the desktop left the keyboard away from the main window: {self.s.windows_now()}")

    def menu_region(self, shot):
        """Below the menu's title, where its popup opens."""
        return shot.crop(self.px(self.main_x), self.px(self.main_y + self.menu_h),
                         self.px(min(60, self.win_w)), self.px(STRIP))

    def open_game_menu(self):
        """Waits for the menu, so that a loaded machine's late popup cannot
        miss the key meant for it: an X server tells the popup's window;
        a compositor's tree does not hold it, so its shots tell it."""
        self.focus_main_window()
        self.read_main()
        if self.s.tells_menu_open:
            pressed = time.monotonic()
            self.s.key("alt+g")
            if not poll(STUCK_S, self.s.menu_open):
                self.shoot("no-menu")
                raise Failure(f"alt+g opened no menu: no popup of the program is on the screen (see {self.shot_path});"
                              f" {self.s.windows_now()}")
            self.tell_if_late("alt+g: the menu", pressed)
            return
        before = self.menu_region(self.shoot("menu-closed"))
        pressed = time.monotonic()
        self.s.key("alt+g")
        if not poll(STUCK_S, lambda: self.menu_region(self.shoot("menu")) != before):
            raise Failure(f"alt+g opened no menu: the region below the title is as before (see {self.shot_path});"
                          f" {self.s.windows_now()}")
        self.tell_if_late("alt+g: the menu", pressed)

    @staticmethod
    def tell_if_late(what, since):
        """A past failure could not tell a late menu from a lost key: what
        comes a second or more late says so."""
        took_ms = round((time.monotonic() - since) * 1000)
        if took_ms >= 1000:
            print(f"   {what} took {took_ms} ms to open", flush=True)

    def menu_command(self, key):
        self.open_game_menu()
        self.s.key(key)

    def open_settings(self):
        self.menu_command("o")
        self.dialog = poll(STUCK_S, self.s.focused_window_titled, "設定")
        if not self.dialog:
            raise Failure(f"alt+g, o opened no window titled 設定 with the keyboard: {self.s.windows_now()}")
        return self.dialog

    def open_settings_placed(self):
        """The settings dialog, 319 x 189, where this desktop places it."""
        self.s.before_dialog(self)
        self.open_settings()
        self.dialog = self.s.expect_dialog_placed(self, self.dialog, (319, 189))
        return self.dialog

    def give_dialog_keyboard(self):
        """Back to the settings dialog after its warning closes: without a
        window manager a click on a part of it that does nothing."""
        x, y, w, _ = self.s.client_rect(self.dialog)
        self.s.give_keyboard(x + w - 20, y + 10)
        if not poll(STUCK_S, self.s.focused_window_titled, "設定"):
            raise Failure(f"the settings dialog did not get the keyboard back from the warning: {self.s.windows_now()}")

    def enter_board_size(self, w, h):
        self.s.type(str(w))
        self.s.key("Tab")
        self.s.type(str(h))
        self.s.key("Return")
        if not poll(STUCK_S, lambda: not self.s.window_titled("設定")):
            raise Failure(f"Enter left the settings dialog open: {self.s.windows_now()}")

    def new_board(self, w, h, board_w, board_h):
        self.open_settings()
        self.enter_board_size(w, h)
        self.cols = w
        self.expect_client_size(board_w, board_h)

    def message_box(self):
        node = self.s.focused_window_titled("KOBANT")
        if node:
            _, _, w, h = self.s.client_rect(node)
            return node if w >= 100 and h >= 50 else None
        return None

    def expect_message_box(self, what):
        node = poll(STUCK_S, self.message_box)
        if not node:
            raise Failure(f"no message box titled KOBANT with the keyboard {what}: {self.s.windows_now()}")
        return node

    def close_message_box(self):
        self.s.key("Return")
        if not poll(STUCK_S, lambda: not self.s.window_titled("KOBANT")):
            raise Failure(f"Enter did not close the message box: {self.s.windows_now()}")

    # -- what a screen reader hears ----------------------------------------------

    def cell_name(self, cell):
        """Cell's name as the board gives it to a screen reader."""
        row, col = divmod(cell - 1, self.cols)
        return f"行 {row + 1} 列 {col + 1}"

    def reader_listening(self, seconds):
        """A listener to the program's focus events, started now: the
        events it heard are reader_heard()."""
        self.s.spawn("heard", ["/usr/bin/python3", "-u", READER, "listen", str(seconds)])
        if not poll(STUCK_S, lambda: "listening" in self.s.log("heard")):
            raise Failure("the accessibility listener did not start: " + self.s.log("heard"))

    def reader_heard(self):
        """The focus events heard so far, "NAME | DESCRIPTION" each."""
        return [line[len("focus "):] for line in self.s.log("heard").splitlines() if line.startswith("focus ")]

    def reader(self, *args):
        """accessible_reader.py's answer to a command, or None when what was
        asked for is not there."""
        result = self.s.run(["/usr/bin/python3", READER] + [str(arg) for arg in args], check=False)
        return result.stdout.decode().strip() if result.returncode == 0 else None

    # -- the program's work ------------------------------------------------------

    def program_cpu(self):
        """The program's CPU time in ms and its threads' voluntary wake-ups."""
        pid = self.s.program_pid
        with open(f"/proc/{pid}/schedstat") as f:
            cpu = int(f.read().split()[0]) // 1000000
        wakeups = 0
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/status") as f:
                wakeups += sum(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches"))
        return cpu, wakeups

    def expect_idle(self, when):
        """The clock ticks once a second; a drag watch left running wakes the
        program a thousand times."""
        cpu0, wake0 = self.program_cpu()
        time.sleep(2)
        cpu1, wake1 = self.program_cpu()
        busy_ms, wakeups = cpu1 - cpu0, wake1 - wake0
        if wakeups > 40 or busy_ms > 20:
            raise Failure(f"{when}: the program woke {wakeups} times and used {busy_ms} ms of CPU in 2 s,"
                          " still watching a drag")
        print(f"   idle after: {wakeups} wake-ups, {busy_ms} ms of CPU in 2 s")


def open_desktop(program, scale):
    """The desktop KOBANT_DESKTOP names, or the test is skipped (ctest's
    code 77) where its tools are missing; CI has them all and fails on a skip."""
    desktop = os.environ.get("KOBANT_DESKTOP", "wayland")
    if desktop == "x11":
        import x11_desktop
        if scale != 1:
            print("SKIP: the X11 desktop has no output scale")
            sys.exit(77)
        window_manager = os.environ.get("KOBANT_WINDOW_MANAGER", "openbox")
        x11_desktop.skip_unless_ready(window_manager)
        return x11_desktop.X11Desktop(program, window_manager)
    if desktop == "wayland":
        import wayland_desktop
        import wayland_session
        wayland_session.skip_unless_ready()
        return wayland_desktop.WaylandDesktop(program, scale)
    print(f"KOBANT_DESKTOP is {desktop!r}, not x11 or wayland", file=sys.stderr)
    sys.exit(2)


def print_readings(player):
    """The last boards read and the board at the failure, for the reader of
    the test's output."""
    if player.readings:
        print("The last boards read (shot: cells):", file=sys.stderr)
        runs = []
        for reading in player.readings:
            if runs and runs[-1][0] == reading:
                runs[-1][1] += 1
            else:
                runs.append([reading, 1])
        for reading, times in runs[-5:]:
            print(f"   {reading} (read {times} times)", file=sys.stderr)
    try:
        rows = len(player.seen.split())
        player.shoot("board-at-failure")
        print(f"The board at the failure: {player.board_state(rows)}", file=sys.stderr)
    except Exception:
        pass


def run(test, scale=1):
    """Runs test(player, args) on a desktop of its own: PROGRAM RESOURCES
    [ARGS...] from the command line; keeps the shots and logs of a failure."""
    if len(sys.argv) < 3:
        print(f"usage: {sys.argv[0]} PROGRAM RESOURCES [ARGS...]", file=sys.stderr)
        sys.exit(2)
    session = open_desktop(sys.argv[1], scale)
    player = Player(session, sys.argv[2])

    def end(ok):
        session.stop()
        if ok and not os.environ.get("KOBANT_E2E_KEEP"):
            shutil.rmtree(session.work, ignore_errors=True)
        elif ok:
            print(f"Screenshots and logs kept in {session.work}")
        else:
            for name in session.processes:
                log = session.log(name)
                if log:
                    print("".join(f"{name}: {line}\n" for line in log.splitlines()[-40:]), file=sys.stderr)
            keep_evidence(session.work)

    def server_lost():
        print("FAIL: the display server went away under the player", file=sys.stderr)
        traceback.print_stack()
        end(False)

    session.when_server_lost(server_lost)
    ok = False
    try:
        test(player, sys.argv[3:])
        ok = True
        print("PASS")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        try:
            session.shoot("at-failure")
        except Exception:
            pass
        print_readings(player)
    except Exception:
        traceback.print_exc()
    finally:
        end(ok)
    sys.exit(0 if ok else 1)


def keep_evidence(work):
    """The screenshots and logs go where the run's reader looks: the folder
    KOBANT_E2E_EVIDENCE names (the build folder's, from ctest), else the
    scratch directory stays. A build whose folder is thrown away (sbuild)
    sets KOBANT_E2E_PRINT_EVIDENCE=1: the last shots and the logs are then
    printed too, packed, to be unpacked from the build log."""
    shutil.rmtree(os.path.join(work, "runtime"), ignore_errors=True)
    kept = work
    folder = os.environ.get("KOBANT_E2E_EVIDENCE")
    if folder:
        try:
            os.makedirs(folder, exist_ok=True)
            kept = os.path.join(folder, time.strftime("%Y%m%dT%H%M%S") + f"-{os.getpid()}")
            shutil.move(work, kept)
        except OSError:
            kept = work
    print(f"Screenshots and logs kept in {kept}", file=sys.stderr)
    if os.environ.get("KOBANT_E2E_PRINT_EVIDENCE") != "1":
        return
    shots = sorted((f for f in os.listdir(kept) if f.endswith(".ppm")),
                   key=lambda f: os.path.getmtime(os.path.join(kept, f)))[-6:]
    logs = [f for f in os.listdir(kept) if f.endswith(".log")]
    packed = io.BytesIO()
    with tarfile.open(fileobj=packed, mode="w:xz") as tar:
        for name in shots + logs:
            tar.add(os.path.join(kept, name), arcname=name)
    print("----- BEGIN KOBANT E2E EVIDENCE (tar.xz, base64) -----", file=sys.stderr)
    print("(unpack: sed -n '/^----- BEGIN KOBANT/,/^----- END KOBANT/p' LOG | sed '1,2d;$d' | base64 -d | tar -xJ)",
          file=sys.stderr)
    print(base64.encodebytes(packed.getvalue()).decode(), end="", file=sys.stderr)
    print("----- END KOBANT E2E EVIDENCE -----", file=sys.stderr)
