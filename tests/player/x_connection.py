# SPDX-License-Identifier: GPL-3.0-or-later
"""The player's hands and eyes on an X server, through one connection of
the test's own (libX11 and libXtst, which xdotool links too): XTEST's fake
events, each movement, press or key back once the server has handled it,
and screenshots of the root window. A process per verb would cost a fork
and a connection each, and a wait polled in 30 ms steps for every move."""

import ctypes
import os

from checks import Failure

# The modifier words of a key combination, as xdotool spells them.
MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L",
             "super": "Super_L", "meta": "Meta_L"}
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2

# Xlib ends the process as soon as the server is gone, so a test would end
# without its evidence: the runner names what to do first.
on_server_lost = None
_IO_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)


@_IO_ERROR_HANDLER
def _server_lost(_display):
    if on_server_lost:
        on_server_lost()
    # Xlib would exit on return; nothing more may go over the connection.
    os._exit(1)


class XImage(ctypes.Structure):
    """The head of Xlib's XImage, as far as a screenshot reads it."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _library(soname):
    try:
        return ctypes.CDLL(soname)
    except OSError as error:
        raise Failure(f"no {soname} to reach the X server through: {error}") from error


class XConnection:
    """Where the pointer is and which buttons it holds, as the player left
    it, the events that put it there, and what the screen shows."""

    def __init__(self, display):
        self.x11 = _library("libX11.so.6")
        self.xtst = _library("libXtst.so.6")
        x11, xtst, pointer = self.x11, self.xtst, ctypes.c_void_p
        x11.XOpenDisplay.restype = pointer
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XCloseDisplay.argtypes = [pointer]
        x11.XSync.argtypes = [pointer, ctypes.c_int]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [pointer]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [pointer, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [pointer, ctypes.c_ulong]
        xtst.XTestFakeMotionEvent.argtypes = [pointer, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [pointer, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [pointer, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        x11.XSetIOErrorHandler.argtypes = [_IO_ERROR_HANDLER]
        x11.XSetIOErrorHandler.restype = ctypes.c_void_p
        x11.XSetIOErrorHandler(_server_lost)
        self.display = x11.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"no connection to the X server {display} for the player")
        self.root = x11.XDefaultRootWindow(self.display)
        self.x = self.y = 0
        self.buttons = 0

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None

    def sync(self):
        """Back once the server has handled every event sent."""
        self.x11.XSync(self.display, 0)

    # -- the hands --------------------------------------------------------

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

    # -- the eyes ---------------------------------------------------------

    def shoot(self, x, y, width, height):
        """The root window's pixels in that rectangle, as the bytes of a
        binary PPM file."""
        image = self.x11.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise Failure(f"the X server gave no image of {width}x{height}+{x}+{y}")
        try:
            head = image.contents
            # Xvfb's 24-bit screen: four bytes a pixel, blue first.
            if (head.bits_per_pixel, head.byte_order, head.red_mask, head.blue_mask) != (32, 0, 0xFF0000, 0xFF):
                raise Failure(f"the X server's screen has {head.bits_per_pixel} bits a pixel"
                              f" (byte order {head.byte_order}), not 32 blue first")
            line = head.bytes_per_line
            data = ctypes.string_at(head.data, line * height)
        finally:
            self.x11.XDestroyImage(image)
        raster = bytearray(width * height * 3)
        for row in range(height):
            source = data[row * line:row * line + width * 4]
            target = row * width * 3
            for colour, byte in enumerate((2, 1, 0)):
                raster[target + colour:target + width * 3:3] = source[byte::4]
        return b"P6\n%d %d\n255\n" % (width, height) + bytes(raster)
