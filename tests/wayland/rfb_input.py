# SPDX-License-Identifier: GPL-3.0-or-later
"""The player's mouse and keyboard through a VNC server's input: the RFB
messages for pointer and key events, and nothing else of the protocol. The
server (wayvnc) feeds them to the compositor's virtual pointer and keyboard,
so they arrive as a real device's would."""

import socket
import struct

KEYSYMS = {
    "alt": 0xFFE9, "ctrl": 0xFFE3, "shift": 0xFFE1, "super": 0xFFEB,
    "Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "BackSpace": 0xFF08,
    "space": 0x20, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
}


class RfbInput:
    def __init__(self, path, timeout=10.0):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        version = self._read(12)
        if not version.startswith(b"RFB 003."):
            raise RuntimeError(f"not an RFB server: {version!r}")
        self.sock.sendall(b"RFB 003.008\n")
        (count,) = self._read(1)
        if count == 0:
            (length,) = struct.unpack(">I", self._read(4))
            raise RuntimeError("RFB refused: " + self._read(length).decode(errors="replace"))
        types = self._read(count)
        if 1 not in types:
            raise RuntimeError(f"the server wants authentication ({list(types)})")
        self.sock.sendall(b"\x01")
        (result,) = struct.unpack(">I", self._read(4))
        if result != 0:
            raise RuntimeError("RFB security handshake failed")
        self.sock.sendall(b"\x01")  # shared
        self.width, self.height = struct.unpack(">HH", self._read(4))
        self._read(16)
        (name_length,) = struct.unpack(">I", self._read(4))
        self._read(name_length)
        self.buttons = 0
        self.x = self.y = 0

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("the VNC server closed the connection")
            data += chunk
        return data

    def _pointer(self):
        self.sock.sendall(struct.pack(">BBHH", 5, self.buttons, self.x, self.y))

    def move(self, x, y):
        self.x, self.y = max(0, min(self.width - 1, x)), max(0, min(self.height - 1, y))
        self._pointer()

    def press(self, button=1):
        self.buttons |= 1 << (button - 1)
        self._pointer()

    def release(self, button=1):
        self.buttons &= ~(1 << (button - 1))
        self._pointer()

    def key_event(self, keysym, down):
        self.sock.sendall(struct.pack(">BBxxI", 4, 1 if down else 0, keysym))

    def key(self, combo):
        """A key or a chord such as "alt+g", pressed and let go."""
        syms = [KEYSYMS.get(part, ord(part) if len(part) == 1 else None) for part in combo.split("+")]
        if None in syms:
            raise ValueError(f"unknown key {combo!r}")
        for sym in syms:
            self.key_event(sym, True)
        for sym in reversed(syms):
            self.key_event(sym, False)

    def type(self, text):
        for char in text:
            self.key(char)

    def close(self):
        self.sock.close()
