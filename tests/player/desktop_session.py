# SPDX-License-Identifier: GPL-3.0-or-later
"""What every desktop session of the player does alike: the logs of its
processes, the program's life, ending what it started (and whatever carries
its mark, having left its parent), and the hand's movements that are made
of moves, presses and keys. A desktop sets work and processes and gives
run, pointer_to, press, release and key."""

import glob
import os
import signal
import subprocess
import time


class DesktopSession:
    def log(self, name):
        try:
            with open(os.path.join(self.work, name + ".log"), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def when_server_lost(self, then):
        """then() runs if the display server goes away under the player.
        A desktop whose player holds no connection of its own to it learns
        that from the failing steps instead."""

    def program_running(self):
        process = self.processes.get("program")
        return process is not None and process.poll() is None

    def program_status(self, seconds):
        try:
            return self.processes["program"].wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    @staticmethod
    def end(process):
        """Asks a process to end, then forces it."""
        if process and process.poll() is None:
            process.terminate()
            try:
                process.wait(2)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def end_processes(self, names):
        """The named processes in turn, then every other of the session's."""
        for name in names:
            self.end(self.processes.get(name))
        for pid in self.marked_processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass

    def marked_processes(self):
        mark = b"KOBANT_E2E_SESSION=" + self.work.encode()
        for environ in glob.glob("/proc/[0-9]*/environ"):
            try:
                with open(environ, "rb") as f:
                    if mark in f.read().split(b"\0"):
                        yield int(environ.split("/")[2])
            except OSError:
                pass

    def glide(self, x0, y0, x1, y1, steps=8):
        """Moves in a few steps, as a hand would, so that the program sees
        the pointer cross the board."""
        for step in range(1, steps + 1):
            self.pointer_to(x0 + (x1 - x0) * step // steps, y0 + (y1 - y0) * step // steps)
            time.sleep(0.02)

    def click(self, x, y):
        self.pointer_to(x, y)
        self.press()
        self.release()

    def type(self, text):
        for char in text:
            self.key(char)
