#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech server in the place of the desktop's speech-dispatcher, writing
down what Orca asks it to say.

  speech_server.py SOCKET SPOKEN

Listens on SOCKET, where Speech Dispatcher's clients look for it
($XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock), and speaks its protocol,
SSIP, far enough for Orca 43 to 51. Every message Orca sends to be spoken
(SPEAK, CHAR, KEY) is appended to SPOKEN the moment it arrives, as
  SPEECH OUTPUT: 'text'
with the SSML markup taken off; a text of several lines keeps its line
breaks. Nothing is ever cancelled or cut short here, so every utterance is
kept whole, whatever follows it.
"""

import html
import itertools
import os
import re
import socket
import sys
import threading

NEWLINE = b'\r\n'
END_OF_DATA = b'.'
VOICE = 'ja\tja\tnone'

message_ids = itertools.count(1)
client_ids = itertools.count(1)
spoken_lock = threading.Lock()


def plain(data):
    """The text of an SSML message, or the message itself if it is plain."""
    if data.lstrip().startswith('<speak'):
        data = html.unescape(re.sub(r'<[^>]*>', '', data))
    return data


class Client:
    def __init__(self, connection, spoken):
        self.connection = connection
        self.spoken = spoken
        self.buffer = b''
        self.id = next(client_ids)
        self.notify = set()
        self.settings = {'LANGUAGE': 'ja', 'OUTPUT_MODULE': 'espeak-ng', 'RATE': '0', 'PITCH': '0',
                         'VOLUME': '100', 'PUNCTUATION': 'some'}

    def line(self):
        while NEWLINE not in self.buffer:
            chunk = self.connection.recv(4096)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(NEWLINE, 1)
        return line

    def send(self, code, *lines):
        """A reply: data lines "CODE-line", then the closing "CODE text"."""
        *data, last = lines
        out = b''.join(f'{code}-{d}'.encode() + NEWLINE for d in data)
        self.connection.sendall(out + f'{code} {last}'.encode() + NEWLINE)

    def say(self, text):
        with spoken_lock:
            self.spoken.write(f"SPEECH OUTPUT: '{text}'\n")
            self.spoken.flush()

    def queued(self, events=True):
        message = next(message_ids)
        self.send(225, message, 'OK MESSAGE QUEUED')
        # Spoken at once: it begins and ends as soon as it is queued.
        for code, name in ((701, 'BEGIN'), (702, 'END')):
            if events and name.lower() in self.notify:
                self.send(code, message, self.id, name)

    def receive_message(self):
        lines = []
        while True:
            line = self.line()
            if line is None:
                return None
            if line == END_OF_DATA:
                return '\n'.join(lines)
            if line.startswith(END_OF_DATA * 2):
                line = line[1:]
            lines.append(line.decode('utf-8', 'replace'))

    def serve(self):
        while True:
            raw = self.line()
            if raw is None:
                return
            words = raw.decode('utf-8', 'replace').split(' ')
            command = words[0].upper()
            args = words[1:]
            if command == 'SPEAK':
                self.send(230, 'OK RECEIVING DATA')
                text = self.receive_message()
                if text is None:
                    return
                self.say(plain(text))
                self.queued()
            elif command in ('CHAR', 'KEY'):
                text = ' '.join(args)
                self.say(' ' if command == 'CHAR' and text == 'space' else text)
                self.queued()
            elif command == 'SOUND_ICON':
                self.queued(events=False)
            elif command == 'HISTORY':
                self.send(240, self.id, 'OK CLIENT ID SENT')
            elif command == 'SET' and len(args) >= 2:
                setting = args[1].upper()
                if setting == 'NOTIFICATION' and len(args) >= 4:
                    (self.notify.add if args[3] == 'on' else self.notify.discard)(args[2].lower())
                elif len(args) >= 3:
                    self.settings[setting] = ' '.join(args[2:])
                self.send(200, 'OK SET')
            elif command == 'GET' and args:
                value = self.settings.get(args[0].upper())
                if value is None:
                    self.send(300, 'ERR UNKNOWN PARAMETER')
                else:
                    self.send(251, value, 'OK GET RETURNED')
            elif command == 'LIST' and args:
                what = args[0].upper()
                if what == 'OUTPUT_MODULES':
                    self.send(250, self.settings['OUTPUT_MODULE'], 'OK MODULE LIST SENT')
                elif what == 'SYNTHESIS_VOICES':
                    self.send(249, VOICE, 'OK VOICE LIST SENT')
                elif what == 'VOICES':
                    self.send(249, 'MALE1', 'OK VOICE LIST SENT')
                else:
                    self.send(300, 'ERR UNKNOWN LIST')
            elif command == 'QUIT':
                self.send(231, 'HAPPY HACKING')
                return
            else:
                # CANCEL, STOP, PAUSE, RESUME, BLOCK: nothing to undo here.
                self.send(200, 'OK')


def serve(connection, spoken):
    with connection:
        try:
            Client(connection, spoken).serve()
        except OSError:
            pass


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    socket_path, spoken_path = argv
    os.makedirs(os.path.dirname(socket_path), mode=0o700, exist_ok=True)
    if os.path.exists(socket_path):
        os.unlink(socket_path)
    spoken = open(spoken_path, 'a', encoding='utf-8')
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(socket_path)
    server.listen()
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection, spoken), daemon=True).start()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
