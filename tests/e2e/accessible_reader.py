#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears from the program, for the end-to-end tests.

  accessible_reader.py seconds
      the seconds box's text, as a reader says it
  accessible_reader.py release-at COUNT X Y
      lets the left button go at X,Y the moment the seconds reach COUNT;
      prints the count it saw then
  accessible_reader.py message
      the text of the open message box titled KOBANT, as readers take it
  accessible_reader.py focus
      the board's focused cell: its name and its description
  accessible_reader.py board
      every cell as one letter, its rows parted by blanks, in the letters
      of every test: o a peg (ピン), . a hole (穴), * a landing hole
      (着地できる穴), @ the hole of the lifted peg (ピンを持ち上げた穴),
      ? anything else
  accessible_reader.py listen SECONDS
      for SECONDS (or until killed), one line per focus event:
      "focus NAME | DESCRIPTION", flushed as it comes

Exit status 1 when what was asked for is not there.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = 'KOBANT'


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def find(accessible, wanted, depth=0):
    """Depth first; the board's cells are not searched."""
    if wanted(accessible):
        return accessible
    if depth > 16 or accessible.getRole() == pyatspi.ROLE_TABLE:
        return None
    for child in children(accessible):
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in children(desktop):
        if application.name == PROGRAM:
            return application
    return None


def named(role, name):
    return lambda a: a.getRole() == role and a.name == name


def seconds_box(application):
    return find(application, named(pyatspi.ROLE_LABEL, '経過秒数'))


def board(application):
    return find(application, named(pyatspi.ROLE_TABLE, '盤面'))


def say(accessible):
    return '%s | %s' % (accessible.name, accessible.description)


def seconds(_args):
    application = program()
    box = application and seconds_box(application)
    if box is None:
        return 1
    print(box.description or box.name)
    return 0


def release_at(args):
    count, x, y = int(args[0]), int(args[1]), int(args[2])
    application = program()
    box = application and seconds_box(application)
    if box is None:
        return 1
    # However slowly a loaded machine counts, only a clock that stops for
    # a minute ends the wait.
    last, deadline = -1, time.monotonic() + 60
    while time.monotonic() < deadline:
        seen = int(box.description or 0)
        if seen >= count:
            pyatspi.Registry.generateMouseEvent(x, y, 'b1r')
            print(seen)
            return 0
        if seen != last:
            last, deadline = seen, time.monotonic() + 60
    sys.stderr.write(f'the seconds stood at {last} for 60 s\n')
    return 1


def message(_args):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in children(desktop):
        for window in children(application):
            if window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and window.name == PROGRAM:
                # Readers take a box's text from its description.
                print(window.description.replace('\r\n', '\n'))
                return 0
    return 1


def board_cells():
    """The board's cells, None when there is no board."""
    application = program()
    table = application and board(application)
    return None if table is None else list(children(table))


def focus(_args):
    for cell in board_cells() or []:
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            print(say(cell))
            return 0
    return 1


def board_letters(_args):
    cells = board_cells()
    if cells is None:
        return 1
    letters = {'ピン': 'o', '穴': '.', '着地できる穴': '*', 'ピンを持ち上げた穴': '@'}
    rows = {}
    for cell in cells:
        words = cell.name.split()
        if len(words) != 4 or words[0] != '行' or words[2] != '列':
            print('a cell named %r' % cell.name)
            return 1
        rows.setdefault(int(words[1]), {})[int(words[3])] = letters.get(cell.description, '?')
    print(' '.join(''.join(row[c] for c in sorted(row)) for _, row in sorted(rows.items())))
    return 0


def listen(args):
    seconds_to_listen = float(args[0])

    def heard(event):
        if event.type.startswith('object:state-changed:focused') and event.detail1 != 1:
            return
        print('focus %s' % say(event.source), flush=True)

    pyatspi.Registry.registerEventListener(heard, 'object:state-changed:focused')
    GLib.timeout_add(int(seconds_to_listen * 1000), pyatspi.Registry.stop)
    print('listening', flush=True)
    pyatspi.Registry.start()
    return 0


COMMANDS = {'seconds': seconds, 'release-at': release_at, 'message': message, 'focus': focus, 'board': board_letters,
            'listen': listen}

if __name__ == '__main__':
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(COMMANDS[sys.argv[1]](sys.argv[2:]))
