# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X11 desktop for the player: Xvfb, a session bus, openbox (or no
window manager) and the program on Qt's xcb platform; the mouse, the keyboard
and screenshots of the root window through one connection of the test's own
(x_connection.py), the windows through xdotool and xwininfo, and the
pointer's picture through XFixes, which screenshots leave out.

It answers the player as the Wayland desktop does, so that one scenario
plays on both: windows are found by exact title, their client areas are
screen rectangles, coordinates are the screen's."""

import os
import random
import re
import shutil
import subprocess
import tempfile
import time

from checks import STUCK_S, Failure, poll
from desktop_session import DesktopSession
import x_connection
from x_connection import XConnection

NEEDED = ["Xvfb", "xdotool", "xprop", "xwininfo", "dbus-daemon"]
SCREEN = (1280, 1024)


def skip_unless_ready(window_manager):
    missing = [tool for tool in NEEDED + ([window_manager] if window_manager != "none" else [])
               if shutil.which(tool) is None]
    if subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], capture_output=True).returncode != 0:
        missing.append("pyatspi (python3-pyatspi)")
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        raise SystemExit(77)


class X11Desktop(DesktopSession):
    # Screenshots of an X server leave the pointer out; its popups are
    # windows of their own.
    shots_show_pointer = False
    tells_menu_open = True
    scale = pixel_scale = 1

    def __init__(self, program, window_manager="openbox", helpers=None):
        self.work = tempfile.mkdtemp(prefix="kobant-x11.")
        self.program = os.path.abspath(program)
        self.window_manager = window_manager
        # pointer_picture and window_manager_ready, built beside each other.
        self.helpers = helpers or os.environ.get("KOBANT_E2E_HELPERS", "")
        self.processes = {}
        self.input = None
        self.program_pid = None
        self.known = {}
        self.accessibility = False
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(home, 0o700)
        os.mkdir(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            # Every process of the session carries the mark, so that what
            # escapes its parent is found and ended.
            "KOBANT_E2E_SESSION": self.work,
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if os.environ.get(name):
                self.env[name] = os.environ[name]

    # -- processes --------------------------------------------------------

    def spawn(self, name, argv, extra_env=None, pass_fds=()):
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(argv, env=dict(self.env, **(extra_env or {})), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, cwd=self.work, pass_fds=pass_fds)
        self.processes[name] = process
        return process

    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                                cwd=self.work, timeout=120)
        if check and result.returncode != 0:
            raise Failure(f"{argv[0]} failed: {result.stderr.decode(errors='replace')}")
        return result

    def start(self):
        # Another server may hold any fixed display number: Xvfb picks one.
        read_end, write_end = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                            f"{SCREEN[0]}x{SCREEN[1]}x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise Failure("Xvfb did not start: " + self.log("xvfb"))
                number += chunk
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.input = XConnection(self.env["DISPLAY"])
        # The first key through XTEST makes the server tell every client the
        # keyboard map changed, and openbox then drops and takes again all
        # its key grabs: a key of its own that comes meanwhile goes to the
        # program instead. One key now, before any client, changes it once
        # for good.
        self.input.key("shift")
        read_end, write_end = os.pipe()
        self.spawn("bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
                   pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise Failure("the session bus named no address: " + self.log("bus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        if self.accessibility:
            result = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress"], check=False)
            if result.returncode != 0:
                raise Failure("no accessibility bus: " + result.stderr.decode(errors="replace"))
            # Traced, the keys the program hands the screen reader's registry
            # and its answers are written to a11y_keys.log, with the time.
            if os.environ.get("KOBANT_E2E_XTRACE") == "1":
                address = re.search(r'string "(.*)"', result.stdout.decode()).group(1)
                self.spawn("a11y_keys", ["dbus-monitor", "--address", address,
                                         "interface='org.a11y.atspi.DeviceEventController'",
                                         "type='method_return'", "type='error'"])
        if self.window_manager == "none":
            return
        if self.window_manager != "openbox":
            raise Failure(f"unknown window manager {self.window_manager!r}")
        self.spawn("wm", ["openbox", "--sm-disable"], self.traced("wm"))
        if not poll(STUCK_S, lambda: b"window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                              check=False).stdout):
            raise Failure(f"openbox did not take the screen within {STUCK_S} s: " + self.log("wm"))
        # Claiming the screen is not the end of its start-up: a window mapped
        # before that can be lost to it.
        if self.run([os.path.join(self.helpers, "window_manager_ready"), str(STUCK_S)],
                    check=False).returncode != 0:
            raise Failure("openbox frames no window: " + self.log("wm"))

    def start_program(self, extra_env=None, args=()):
        """args: the program's command line."""
        self.program_env, self.program_args = extra_env, list(args)
        env = {"QT_QPA_PLATFORM": "xcb"}
        if self.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(self.traced("program"))
        if "DISPLAY" in env:
            # xtrace cannot pass on the shared memory's file descriptors.
            env["QT_XCB_NO_MITSHM"] = "1"
        env.update(extra_env or {})
        self.program_pid = self.spawn("program", [self.program] + self.program_args, env).pid

    def restart_program(self):
        self.end(self.processes.get("program"))
        self.start_program(self.program_env, self.program_args)

    def traced(self, name):
        """With KOBANT_E2E_XTRACE=1 the program and the window manager reach
        the server through xtrace (Debian's xtrace), which writes every
        request each sends and every event each gets, with the time, to
        xtrace-NAME.log: what a failure's reader needs to tell a key the
        program lost from one it never got, or a slow window manager from a
        deaf one. Gives the environment that sends a client through it."""
        if os.environ.get("KOBANT_E2E_XTRACE") != "1":
            return {}
        if shutil.which("xtrace") is None:
            raise Failure("KOBANT_E2E_XTRACE=1, but xtrace is not installed")
        number = 2000 + random.randrange(4000)
        while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            number += 1
        self.spawn(f"xtrace-run-{name}", ["xtrace", "-n", "-k", "--monotonic-timestamps", "-D", f":{number}",
                                          "-d", self.env["DISPLAY"], "-o",
                                          os.path.join(self.work, f"xtrace-{name}.log")])
        if not poll(STUCK_S, os.path.exists, f"/tmp/.X11-unix/X{number}"):
            raise Failure(f"xtrace made no display :{number}: " + self.log(f"xtrace-run-{name}"))
        return {"DISPLAY": f":{number}"}

    def stop(self):
        # Before the server goes: Xlib ends a process whose server is gone.
        if self.input:
            self.input.close()
        self.end_processes(["program", "wm", "a11y_keys", "bus"])
        self.end(self.processes.get("xvfb"))

    def when_server_lost(self, then):
        def lost():
            # The connection is dead: closing it would only fail again.
            self.input.display = None
            then()
        x_connection.on_server_lost = lost

    # -- windows ----------------------------------------------------------
    # A window is its id. xdotool's own matching ignores case ("KOBANT"
    # beside "Kobant"), so the titles it prints are compared instead.

    def xdotool(self, *args):
        return self.run(["xdotool"] + list(args), check=False).stdout.decode(errors="replace")

    def window_titled(self, title, visible=True):
        # The last window found under a title is asked first: a search asks
        # every window of the program its name.
        wid = self.known.get(title)
        if wid and self.xdotool("getwindowname", wid).rstrip("\n") == title and (
                not visible or "IsViewable" in self.run(["xwininfo", "-id", wid], check=False).stdout.decode()):
            return wid
        args = ["search", "--onlyvisible"] if visible else ["search"]
        for wid in self.xdotool(*args, "--pid", str(self.program_pid)).split():
            if self.xdotool("getwindowname", wid).rstrip("\n") == title:
                self.known[title] = wid
                return wid
        return None

    def focused_window(self):
        return self.xdotool("getwindowfocus").strip()

    def windows_now(self):
        """What a failed wait for a window finds instead: the window with
        the keyboard and every window on the screen, with their titles, and
        the desktop shown."""
        focus = self.focused_window() or "none"
        titles = [f"'{self.xdotool('getwindowname', wid).rstrip()}' ({wid})"
                  for wid in self.xdotool("search", "--onlyvisible", "--name", "").split()]
        text = f"the keyboard is with window {focus}"
        if focus.isdigit():
            text += f" '{self.xdotool('getwindowname', focus).rstrip()}'"
        desktop = self.run(["xprop", "-root", "_NET_CURRENT_DESKTOP"], check=False).stdout.decode()
        text += f"; on the screen: {' '.join(titles) or 'nothing'}; desktop {desktop.rpartition('= ')[2].strip()} is shown"
        main = self.known.get("Kobant")
        if main:
            state = re.search(r"window state: (\w+)", self.run(["xprop", "-id", main, "WM_STATE"], check=False)
                              .stdout.decode())
            mapped = re.search(r"Map State: (\w+)", self.run(["xwininfo", "-id", main], check=False).stdout.decode())
            text += (f"; the main window {main} is {state.group(1) if state else 'in no state'}"
                     f" and {mapped.group(1) if mapped else 'gone'}")
        return text + ("" if self.program_running() else "; the program has ended")

    def focused_window_titled(self, title):
        wid = self.window_titled(title)
        if wid and self.window_manager != "none" and self.focused_window() != wid:
            return None
        return wid

    def client_rect(self, wid):
        info = self.run(["xwininfo", "-id", wid]).stdout.decode()
        field = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            field[key] = value.strip()
        return (int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]),
                int(field["Width"]), int(field["Height"]))

    def menu_open(self):
        """True while the program shows a popup of its own: its menu, open."""
        for wid in self.xdotool("search", "--onlyvisible", "--pid", str(self.program_pid)).split():
            if "Override Redirect State: yes" in self.run(["xwininfo", "-id", wid], check=False).stdout.decode():
                return True
        return False

    def frame_origin(self, wid):
        """The top left of the window's frame, the client area's own where
        there is no frame."""
        x, y, _, _ = self.client_rect(wid)
        extents = self.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], check=False).stdout.decode()
        match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        left, top = (int(match.group(1)), int(match.group(3))) if match else (0, 0)
        return x - left, y - top

    def size_not_fixed(self, wid):
        """What lets a window manager resize the window, or None."""
        _, _, w, h = self.client_rect(wid)
        hints = self.run(["xprop", "-id", wid, "WM_NORMAL_HINTS"], check=False).stdout.decode()
        fixed = f"{w} by {h}"
        if not (re.search(f"minimum size: {fixed}$", hints, re.M) and re.search(f"maximum size: {fixed}$", hints, re.M)):
            return hints.strip()
        return None

    def give_keyboard(self, x, y):
        """Without a window manager nothing gives a window the keyboard but
        a click on it."""
        if self.window_manager == "none":
            self.click(x, y)
            time.sleep(0.1)

    def before_dialog(self, _p):
        pass

    def expect_dialog_placed(self, p, dialog, size):
        """The program places its dialog's frame 20 px right of and below
        the main window's, and a window manager keeps it there."""
        _, _, w, h = self.client_rect(dialog)
        if (w, h) != size:
            raise Failure(f"settings dialog is {w}x{h}, expected {size[0]}x{size[1]}")
        main_x, main_y = self.frame_origin(p.read_main())
        x, y = self.frame_origin(dialog)
        if (x, y) != (main_x + 20, main_y + 20):
            raise Failure(f"settings dialog's frame at {x},{y}, expected 20 px right of and below"
                          f" the main window's at {main_x},{main_y}")
        return dialog

    # -- screenshots --------------------------------------------------------

    def shoot(self, name, region=None):
        """A screenshot of region (x, y, w, h) or the whole screen, kept as a
        binary PPM, and where it lies."""
        path = os.path.join(self.work, name + ".ppm")
        x, y, w, h = region or (0, 0) + SCREEN
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(SCREEN[0], x + w), min(SCREEN[1], y + h)
        ppm = self.input.shoot(x0, y0, x1 - x0, y1 - y0)
        with open(path, "wb") as shot:
            shot.write(ppm)
        return path, (x0, y0)

    # -- the pointer's picture ------------------------------------------------

    def pointer_picture(self):
        """The pointer as one line, to tell later whether it is back."""
        return self.run([os.path.join(self.helpers, "pointer_picture"), "print"]).stdout.decode().strip()

    def pointer_is(self, picture):
        """True when the pointer is that picture file pixel for pixel."""
        return self.run([os.path.join(self.helpers, "pointer_picture"), "is", picture],
                        check=False).returncode == 0

    # -- the player's hands ---------------------------------------------------

    def pointer_to(self, x, y):
        self.input.move(max(0, min(SCREEN[0] - 1, x)), max(0, min(SCREEN[1] - 1, y)))
        self.input.sync()

    def press(self, button=1):
        time.sleep(0.05)
        self.input.button(button, True)
        self.input.sync()
        time.sleep(0.05)

    def release(self, button=1):
        self.input.button(button, False)
        self.input.sync()
        time.sleep(0.05)

    def burst(self, points):
        """Press at the first point, move through the others, let go at the
        last, with nothing pacing the events."""
        self.input.move(*points[0])
        self.input.button(1, True)
        for point in points[1:]:
            self.input.move(*point)
        self.input.button(1, False)
        self.input.sync()

    def key(self, combo):
        self.input.key(combo)
        time.sleep(0.02)
