# SPDX-License-Identifier: GPL-3.0-or-later
"""A private Wayland desktop for the end-to-end tests: sway on its headless
backend, wayvnc for the player's mouse and keyboard, grim for screenshots,
and the program on Qt's own Wayland platform.

sway will not run as root, so when the tests run as root the whole session
(compositor, tools and program) runs as the unprivileged user nobody, in a
scratch directory of its own."""

import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from checks import STUCK_S, Failure, poll
from desktop_session import DesktopSession
from rfb_input import RfbInput

NEEDED = ["sway", "swaymsg", "wayvnc", "grim", "setpriv"]
# Qt's Wayland platform: libqwayland-generic.so up to Qt 6.9, libqwayland.so
# from 6.10 on.
QT_WAYLAND_PLUGIN_GLOBS = [
    "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so",
    "/usr/lib/*/qt6/plugins/platforms/libqwayland.so",
    "/usr/lib/qt6/plugins/platforms/libqwayland-generic.so",
]
SESSION_UID = 65534
# The output in the compositor's coordinates, whatever its scale.
OUTPUT = (1280, 1024)


def skip_unless_ready():
    """A machine without the tools skips the test (ctest's code 77); CI has
    them all and fails on a skip."""
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if not any(glob.glob(pattern) for pattern in QT_WAYLAND_PLUGIN_GLOBS):
        missing.append("Qt's Wayland platform (qt6-wayland)")
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        sys.exit(77)


def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)


class WaylandSession(DesktopSession):
    def __init__(self, program, scale=1):
        self.work = tempfile.mkdtemp(prefix="kobant-wayland.")
        os.chmod(self.work, 0o755)
        self.runtime = os.path.join(self.work, "runtime")
        self.home = os.path.join(self.work, "home")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.home, 0o700)
        self.as_user = []
        if os.geteuid() == 0:
            self.as_user = ["setpriv", f"--reuid={SESSION_UID}", f"--regid={SESSION_UID}", "--clear-groups"]
        # The program where the session's user can run it: a build tree under
        # root's home is out of its reach.
        self.program = os.path.join(self.work, "kobant")
        shutil.copy(program, self.program)
        os.chmod(self.program, 0o755)
        self.scale = scale
        self.processes = {}
        self.env = {
            "PATH": "/usr/sbin:/usr/bin:/sbin:/bin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "LANG": "C.UTF-8",
            # Every process of the session carries the mark, so that what
            # escapes its parent is found and ended.
            "KOBANT_E2E_SESSION": self.work,
        }
        self.pass_sanitizer_options()
        with open(os.path.join(self.work, "sway.conf"), "w") as config:
            config.write(
                "xwayland disable\n"
                f"output HEADLESS-1 mode {OUTPUT[0] * scale}x{OUTPUT[1] * scale} position 0 0 scale {scale}"
                " bg #204060 solid_color\n"
                "focus_follows_mouse no\n"
                # The workspace keys of a stock sway config.
                "bindsym Mod4+1 workspace number 1\n"
                "bindsym Mod4+2 workspace number 2\n"
            )
        if self.as_user:
            for path in [self.work] + [os.path.join(d, n) for d, ds, fs in os.walk(self.work) for n in ds + fs]:
                os.chown(path, SESSION_UID, SESSION_UID)
        self.input = None
        self.program_pid = None
        # Sway 1.12 driven by wayvnc 0.10 draws the pointer's picture one
        # pixel up and left of where its hot spot puts it, while the program
        # gets the pointer at the very pixel sent (sway's own rounding: its
        # "seat cursor set" slips so too, at some places, on 1.10 as well).
        # Sway 1.7 and 1.10 draw it at the hot spot.
        self.pointer_slips = [(0, 0), (-1, -1), (-1, 0), (0, -1)]

    # -- processes --------------------------------------------------------

    def pass_sanitizer_options(self):
        """A sanitizer build's options reach the program; a suppressions file
        is copied where the session's user can read it."""
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            options = os.environ.get(name)
            if not options:
                continue
            kept = []
            for option in options.split(":"):
                key, _, value = option.partition("=")
                if key == "suppressions" and value:
                    copy = os.path.join(self.work, name.lower() + "-suppressions.txt")
                    shutil.copy(value, copy)
                    option = f"suppressions={copy}"
                kept.append(option)
            self.env[name] = ":".join(kept)

    def spawn(self, name, argv, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(self.as_user + argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, cwd=self.work)
        self.processes[name] = process
        return process

    def run(self, argv, check=True):
        result = subprocess.run(self.as_user + argv, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, cwd=self.work, timeout=30)
        if check and result.returncode != 0:
            raise Failure(f"{argv[0]} failed: {result.stderr.decode(errors='replace')}")
        return result

    def start(self):
        self.spawn("sway", ["sway", "-c", os.path.join(self.work, "sway.conf")],
                   {"WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1",
                    "WLR_NO_HARDWARE_CURSORS": "1"})

        def ready():
            if self.processes["sway"].poll() is not None:
                raise Failure("sway ended: " + self.log("sway"))
            sockets = [p for p in glob.glob(os.path.join(self.runtime, "wayland-*")) if not p.endswith(".lock")]
            ipc = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            return (sockets, ipc) if sockets and ipc else None

        found = poll(STUCK_S, ready)
        if not found:
            raise Failure(f"sway made no sockets within {STUCK_S} s: " + self.log("sway"))
        self.env["WAYLAND_DISPLAY"] = os.path.basename(found[0][0])
        self.env["SWAYSOCK"] = found[1][0]
        if not poll(STUCK_S, lambda: self.outputs_ready()):
            raise Failure("sway's output did not come up: " + self.log("sway"))
        vnc = os.path.join(self.runtime, "vnc.sock")
        self.spawn("wayvnc", ["wayvnc", "--unix-socket", "--max-fps=60", vnc])
        if not poll(STUCK_S, lambda: os.path.exists(vnc) or self.processes["wayvnc"].poll() is not None):
            raise Failure(f"wayvnc made no socket within {STUCK_S} s: " + self.log("wayvnc"))
        if self.processes["wayvnc"].poll() is not None:
            raise Failure("wayvnc ended: " + self.log("wayvnc"))
        # The socket is there a moment before wayvnc listens on it.
        self.input = poll(STUCK_S, self.rfb_input, vnc)
        if not self.input:
            raise Failure(f"wayvnc refused every connection for {STUCK_S} s: " + self.log("wayvnc"))
        # The tests speak in the compositor's own (logical) coordinates,
        # wayvnc's pointer in the output's pixels, whatever size it announces
        # (the output's pixels up to wayvnc 0.9, its logical size from 0.10).
        self.pixel_scale = round(self.output_pixels_per_point())
        self.input.width, self.input.height = OUTPUT[0] * self.pixel_scale, OUTPUT[1] * self.pixel_scale

    @staticmethod
    def rfb_input(path):
        try:
            return RfbInput(path)
        except ConnectionRefusedError:
            return None

    def output_pixels_per_point(self):
        """The output's pixels to one of its logical points, as sway has it."""
        output = next(o for o in self.msg("-t", "get_outputs") if o.get("active"))
        return output["current_mode"]["width"] / output["rect"]["width"]

    def outputs_ready(self):
        try:
            outputs = self.msg("-t", "get_outputs")
        except Failure:
            return False
        return any(o.get("active") for o in outputs)

    def start_program(self, extra_env=None):
        env = {"QT_QPA_PLATFORM": "wayland"}
        env.update(extra_env or {})
        self.program_pid = self.spawn("program", [self.program], env).pid

    def stop(self):
        if self.input:
            self.input.close()
            self.input = None
        self.end_processes(["program", "wayvnc", "sway"])

    # -- the compositor's view ---------------------------------------------

    def msg(self, *args):
        result = self.run(["swaymsg", "-r"] + list(args), check=False)
        if result.returncode != 0:
            raise Failure(f"swaymsg {' '.join(args)}: {result.stdout.decode(errors='replace')}"
                          f"{result.stderr.decode(errors='replace')}")
        return json.loads(result.stdout or b"null")

    def command(self, text):
        answers = self.msg(text)
        if not all(answer.get("success") for answer in answers):
            raise Failure(f"sway refused '{text}': {answers}")

    def msg_tree_windows(self):
        """Every client window in sway's tree."""
        return [node for node in walk(self.msg("-t", "get_tree"))
                if node.get("type") in ("con", "floating_con") and node.get("pid")]

    def windows(self):
        """The program's windows in sway's tree."""
        return [node for node in self.msg_tree_windows() if node.get("pid") == self.program_pid]

    def window_titled(self, title, visible=True):
        for node in self.windows():
            if node.get("name") == title and (node.get("visible") or not visible):
                return node
        return None

    def windows_now(self):
        """What a failed wait for a window finds instead: the program's
        windows, which is focused, and whether the program still runs."""
        try:
            shown = [f"'{n.get('name')}'{' (focused)' if n.get('focused') else ''}"
                     f"{'' if n.get('visible') else ' (hidden)'}" for n in self.windows()]
        except Failure as failure:
            shown = [f"no tree from sway: {failure}"]
        state = "" if self.program_running() else "; the program has ended"
        return "the program's windows: " + (", ".join(shown) or "none") + state

    def focused_window_titled(self, title):
        node = self.window_titled(title)
        return node if node and node.get("focused") else None

    @staticmethod
    def client_rect(node):
        """The client area's place and size on the output, inside sway's frame."""
        rect, inner = node["rect"], node["window_rect"]
        return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]

    # -- screenshots --------------------------------------------------------

    def shoot(self, name, region=None):
        """A screenshot, of region (x, y, w, h in the compositor's
        coordinates) or the whole output, and where it lies in pixels. The
        pointer is in it: the headless output draws it into the picture."""
        path = os.path.join(self.work, name + ".ppm")
        where = []
        if region:
            x, y, w, h = region
            x0, y0 = max(0, x), max(0, y)
            x1, y1 = min(OUTPUT[0], x + w), min(OUTPUT[1], y + h)
            where = ["-g", f"{x0},{y0} {x1 - x0}x{y1 - y0}"]
            region = (x0, y0)
        self.run(["grim", "-t", "ppm"] + where + [path])
        origin = (region[0] * self.scale, region[1] * self.scale) if region else (0, 0)
        return path, origin

    # -- the player's hands ---------------------------------------------------

    def pointer_to(self, x, y):
        self.input.move(int(x * self.pixel_scale), int(y * self.pixel_scale))

    def press(self, button=1):
        time.sleep(0.05)
        self.input.press(button)
        time.sleep(0.05)

    def release(self, button=1):
        self.input.release(button)
        time.sleep(0.05)

    def key(self, combo):
        self.input.key(combo)
        time.sleep(0.02)
