#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Orca, as a player runs it, telling the tests what it says.

  orca_speech.py SPOKEN [--no-key-echo] [--debug-file FILE]

Runs Orca with the settings of the home it is given (a fresh one: its
defaults) and appends one line to SPOKEN for every utterance, the moment
Orca makes it: the text of its "SPEECH OUTPUT" log. Orca's own debug file
is written in blocks, so a test could not wait on it.

Orca refuses to start while any other Orca of the same user runs (it asks
pgrep for the name "orca"), and its --replace kills them. Tests run side by
side, each with its own display and buses, so this starts Orca's main loop
itself and keeps its own process name. It is given no speech server either:
what Orca says is logged all the same, and no sound daemon is spawned.
"""

import logging
import sys


def main(argv):
    if not argv or argv[0].startswith('-'):
        sys.stderr.write(__doc__)
        return 2
    spoken_path, options = argv[0], argv[1:]
    custom = {}
    debug_path = None
    while options:
        option = options.pop(0)
        if option == '--no-key-echo':
            custom['enableKeyEcho'] = False
        elif option == '--debug-file' and options:
            debug_path = options.pop(0)
        else:
            sys.stderr.write(__doc__)
            return 2

    from orca import debug
    from orca import settings
    settings.speechFactoryModules = []
    custom['speechServerFactory'] = 'none'
    if debug_path:
        debug.debugLevel = debug.LEVEL_INFO
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(debug_path, 'w', buffering=1, encoding='utf-8')

    spoken = open(spoken_path, 'a', buffering=1, encoding='utf-8')
    handler = logging.StreamHandler(spoken)
    handler.setFormatter(logging.Formatter('%(message)s'))
    # The logger Orca's speech module logs every utterance to.
    logging.getLogger('speech').addHandler(handler)

    from orca import orca
    manager = orca.getSettingsManager()
    if not manager:
        sys.stderr.write('orca_speech: Orca has no settings manager\n')
        return 1
    manager.activate(None, custom)
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
