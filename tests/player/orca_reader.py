# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's own orca command on the player's desktop, started before the
program as a Japanese player's desktop starts it, in ja_JP.UTF-8, with its
default settings but key echo as asked; and what the player hears of it.
What Orca says reaches a speech server of the test's own (speech_server.py)
in the place of speech-dispatcher, which writes it down the moment it
arrives, one "SPEECH OUTPUT: 'text'" a message.

An utterance is read as the speech server wrote it down, quotes included,
its line breaks as "|"."""

import os
import re
import shutil
import stat
import subprocess
import time

from checks import STUCK_S, Failure, poll

HELPERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e")
PLAYER_LOCALE = {"LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8", "LANGUAGE": ""}
PREFIX = "SPEECH OUTPUT: "


def skip_unless_ready():
    """A machine without Orca or the Japanese locale skips the test (ctest's
    code 77); CI has them and fails on a skip."""
    reason = None
    if not os.access("/usr/bin/orca", os.X_OK):
        reason = "Orca is not installed"
    elif shutil.which("pgrep") is None:
        reason = "pgrep is not installed (procps)"
    elif subprocess.run(["locale", "charmap"], env=dict(os.environ, LC_ALL="ja_JP.UTF-8"),
                        capture_output=True, text=True).stdout.strip() != "UTF-8":
        reason = "the ja_JP.UTF-8 locale is not installed (locales-all)"
    if reason:
        print("SKIP: " + reason)
        raise SystemExit(77)


def orca_major():
    """43, 48, 51...: which Orca's words the player hears."""
    result = subprocess.run(["/usr/bin/python3", "-c", "from orca import orca_platform;"
                             " print(orca_platform.version.split('.')[0])"], capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout.strip().isdigit():
        raise Failure("Orca does not say its version: " + result.stderr.strip())
    return int(result.stdout)


class Orca:
    """Orca on desktop session s; start() before the program starts."""

    def __init__(self, s, key_echo=True):
        self.s = s
        self.key_echo = key_echo
        self.major = orca_major()
        self.spoken = os.path.join(s.work, "spoken.log")
        open(self.spoken, "w").close()

    def start(self):
        options = self.key_echo_options()
        self.start_speech_server()
        # Orca asks pgrep whether another Orca of the user runs and will not
        # start beside one: it sees only this session's processes.
        bin_dir = os.path.join(self.s.work, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        wrapper = os.path.join(bin_dir, "pgrep")
        with open(wrapper, "w") as f:
            f.write(f'#!/bin/sh\nexec bash "{os.path.realpath(os.path.join(HELPERS, "session_pgrep.sh"))}" "$@"\n')
        os.chmod(wrapper, 0o755)
        # Orca's debug log slows it down: only when asked for.
        if os.environ.get("KOBANT_E2E_ORCA_DEBUG"):
            options += ["--debug-file", os.path.join(self.s.work, "orca.debug")]
        self.s.spawn("orca", ["/usr/bin/orca"] + options,
                     dict(PLAYER_LOCALE, PATH=bin_dir + ":" + self.s.env["PATH"]))
        if not poll(STUCK_S, lambda: PREFIX in self.text()):
            raise Failure(f"Orca said nothing within {STUCK_S} s: "
                          + "\n".join(self.s.log("orca").splitlines()[-20:]))

    def stop(self):
        self.s.end(self.s.processes.get("orca"))
        self.s.end(self.s.processes.get("speech"))

    def start_speech_server(self):
        socket = os.path.join(self.s.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self.s.spawn("speech", ["/usr/bin/python3", os.path.join(HELPERS, "speech_server.py"), socket, self.spoken])

        def listening():
            try:
                return stat.S_ISSOCK(os.stat(socket).st_mode)
            except OSError:
                return False
        if not poll(STUCK_S, listening):
            raise Failure("the speech server did not start: " + self.s.log("speech"))

    def key_echo_options(self):
        """Key echo off as the player would have saved it: Orca 43 and 48
        take it from the command line, later Orcas keep their settings in
        GSettings."""
        if self.key_echo:
            return []
        if self.major < 50:
            return ["--disable", "key-echo"]
        result = self.s.run(["/usr/bin/python3", "-c", """
from gi.repository import Gio
settings = Gio.Settings.new_with_path("org.gnome.Orca.TypingEcho", "/org/gnome/orca/default/typing-echo/")
settings.set_boolean("key-echo", False)
Gio.Settings.sync()
"""], check=False)
        if result.returncode != 0:
            raise Failure("could not turn key echo off: " + (result.stdout + result.stderr).decode(errors="replace"))
        return []

    # -- what was said -----------------------------------------------------

    def text(self):
        with open(self.spoken, encoding="utf-8", errors="replace") as f:
            return f.read()

    def mark(self):
        """Where the log stands now: the lines written so far."""
        return self.text().count("\n")

    def lines(self):
        """The log's lines, each "SPEECH OUTPUT: 'text'" or a later line of
        a text of several."""
        lines = self.text().split("\n")
        # The log ends in a line break, which begins no line.
        if lines[-1] == "":
            lines.pop()
        return lines

    def utterances_after(self, mark):
        """Orca's utterances since mark, one string each."""
        utterances = []
        for line in self.lines()[mark:]:
            if line.startswith(PREFIX):
                utterances.append(line[len(PREFIX):])
            elif utterances:
                utterances[-1] += "|" + line
        return utterances

    def said_after(self, mark):
        """What was said since mark, for a failure's message."""
        return " ".join(self.utterances_after(mark))

    def said_in_order(self, mark, *wanted):
        """True once Orca has said each of wanted in that order since mark,
        each utterance whole."""
        i = 0
        for utterance in self.utterances_after(mark):
            if i == len(wanted):
                break
            if utterance.startswith(f"'{wanted[i]}'"):
                i += 1
        return i == len(wanted)


class Listener:
    """The player at the keyboard, hearing Orca: every key waits for what
    Orca says of it. The cell cursor and the cells' names are the player's
    (p); stop is Orca's full stop after an object's line."""

    def __init__(self, p, orca, stop):
        self.p, self.orca, self.stop = p, orca, stop
        self.heard = []

    def key_then(self, key, *wanted):
        """Presses key and waits until Orca has said wanted, in order; what
        was heard since is kept in heard."""
        mark = self.orca.mark()
        self.p.s.key(key)
        if not poll(STUCK_S, self.orca.said_in_order, mark, *wanted):
            raise Failure(f"after {key} Orca said: {self.orca.said_after(mark)} -- expected: {' '.join(wanted)}")
        self.heard = self.orca.utterances_after(mark)

    def arrow(self, key, cell, holds):
        """An arrow key onto cell, which Orca must tell as holding holds, and
        no other cell: a new row is not read whole."""
        name = f"'{self.p.cell_name(cell)}{self.stop}'"
        self.key_then(key, self.p.cell_name(cell) + self.stop, holds + self.stop)
        cell_line = re.compile(r"'行 [0-9]* 列 [0-9]*" + re.escape(self.stop) + "'")
        others = [m.group(0) for m in map(cell_line.match, self.heard) if m and m.group(0) != name]
        if others:
            raise Failure(f"after {key} Orca read other cells too: {' '.join(others)}")

    def cursor_to(self, target, last):
        """Moves the cell cursor to target, hearing every step, the last one
        described as last."""
        cell = self.p.cursor
        keys = self.p.cursor_keys(cell, target)
        step = {"Down": self.p.cols, "Up": -self.p.cols, "Right": 1, "Left": -1}
        for n, key in enumerate(keys, 1):
            cell += step[key]
            if n == len(keys):
                self.arrow(key, cell, last)
            else:
                # Cells on the way: whatever they hold, one cell is read.
                self.key_then(key, self.p.cell_name(cell) + self.stop)
        self.p.cursor = target

    def menu_command(self, key, *wanted):
        """The game menu's command key, heard as wanted. Qt hands each key to
        the screen reader before it acts on it, so the Alt of a quick Alt+G
        can come back after the menu is open: the menu must stay open all
        the same."""
        self.p.open_game_menu()
        time.sleep(0.3)
        if not self.p.s.menu_open():
            raise Failure("the menu alt+g opened closed again by itself")
        self.key_then(key, *wanted)
