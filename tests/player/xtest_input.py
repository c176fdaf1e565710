# SPDX-License-Identifier: GPL-3.0-or-later
"""The player's mouse and keyboard on an X server: XTEST's fake events,
sent through one connection of the test's own (libX11 and libXtst, which
xdotool links too), each movement, press or key back once the server has
handled it. One process per verb would cost a fork and a connection each,
and a wait polled in 30 ms steps for every move."""

import ctypes
import ctypes.util

from checks import Failure

# The modifier words of a key combination, as xdotool spells them.
MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L",
             "super": "Super_L", "meta": "Meta_L"}


def _library(name):
    path = ctypes.util.find_library(name)
    if not path:
        raise Failure(f"no lib{name} to send the player's input through")
    return ctypes.CDLL(path)


class XTestInput:
    """Where the pointer is and which buttons it holds, as the player left
    it, and the events that put it there."""

    def __init__(self, display):
        self.x11 = _library("X11")
        self.xtst = _library("Xtst")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"no connection to the X server {display} for the player's input")
        self.x = self.y = 0
        self.buttons = 0

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None

    def sync(self):
        """Back once the server has handled every event sent."""
        self.x11.XSync(self.display, 0)

    def move(self, x, y):
        self.x, self.y = x, y
        # Screen -1: the pointer's own.
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)

    def button(self, button, down):
        self.xtst.XTestFakeButtonEvent(self.display, button, int(down), 0)
        if down:
            self.buttons |= 1 << (button - 1)
        else:
            self.buttons &= ~(1 << (button - 1))

    def keycode(self, name):
        keysym = self.x11.XStringToKeysym(MODIFIERS.get(name.lower(), name).encode())
        code = self.x11.XKeysymToKeycode(self.display, keysym) if keysym else 0
        if not code:
            raise Failure(f"the X server's keyboard has no key {name!r}")
        return code

    def key(self, combo):
        """A key, or a combination such as alt+g: the modifiers held, the
        key pressed and let go, the modifiers let go in the reverse order."""
        codes = [self.keycode(name) for name in combo.split("+")]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.sync()
