# SPDX-License-Identifier: GPL-3.0-or-later
"""The Wayland desktop as the player meets it: tests/wayland's session (sway
headless, input through wayvnc's RFB, grim's screenshots) and what this
desktop does its own way."""

from checks import STUCK_S, Failure, poll
from wayland_session import OUTPUT, WaylandSession


class WaylandDesktop(WaylandSession):
    # The headless output draws the pointer into every screenshot; a popup
    # is not in sway's tree.
    shots_show_pointer = True
    tells_menu_open = False

    @staticmethod
    def size_not_fixed(_node):
        """A Wayland client's size hints are the compositor's business."""
        return None

    @staticmethod
    def give_keyboard(_x, _y):
        """sway hands the keyboard back on its own."""

    def burst(self, points):
        """Press at the first point, move through the others, let go at the
        last, with nothing pacing the messages."""
        self.pointer_to(*points[0])
        self.input.press()
        for point in points[1:]:
            self.pointer_to(*point)
        self.input.release()

    def before_dialog(self, p):
        """Moved off the output's centre, where sway puts a new dialog, so
        that the two places differ."""
        main = self.window_titled("Kobant")
        self.command(f"[con_id={main['id']}] move position 100 100")
        if not poll(STUCK_S, lambda: p.read_main()["rect"]["x"] == 100):
            raise Failure("sway did not move the main window")

    def expect_dialog_placed(self, _p, dialog, size):
        """A Wayland client cannot place its windows: not 20 px right of and
        below the main window as on X11, but centred on the output by sway,
        which a loaded machine sees it do a little after the dialog shows."""
        def placed():
            node = self.window_titled("設定") or dialog
            x, y, w, h = self.client_rect(node)
            centred = max(abs(x + w // 2 - OUTPUT[0] // 2), abs(y + h // 2 - OUTPUT[1] // 2)) <= 2
            return node if centred and (w, h) == size else None
        node = poll(STUCK_S, placed)
        if not node:
            node = self.window_titled("設定") or dialog
            x, y, w, h = self.client_rect(node)
            if (w, h) != size:
                raise Failure(f"settings dialog is {w}x{h}, expected {size[0]}x{size[1]}")
            raise Failure(f"the dialog lies at {x},{y}, not centred on the {OUTPUT[0]}x{OUTPUT[1]} output")
        if node["type"] != "floating_con":
            raise Failure(f"the settings dialog is a {node['type']}, not a floating dialog")
        return node
