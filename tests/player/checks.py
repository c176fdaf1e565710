# SPDX-License-Identifier: GPL-3.0-or-later
"""What every scenario and desktop shares: a failed check, the wait for what
a check expects, and the line that names each check as it begins."""

import time

# How long a wait goes on: a working program, however loaded the machine,
# shows what is awaited well before; only a stuck one reaches this.
STUCK_S = 60


class Failure(Exception):
    pass


def check(what):
    print("== " + what, flush=True)


def poll(seconds, probe, *args):
    """Calls probe until it gives something true or seconds have passed;
    gives the last answer."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe(*args)
        if answer or time.monotonic() >= deadline:
            return answer
        time.sleep(0.05)
