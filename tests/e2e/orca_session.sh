# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Orca tests after test_harness.sh: Debian's own orca command,
# started before the program as a Japanese player's desktop starts it, in
# ja_JP.UTF-8, with its default settings but key echo as asked. What it says
# reaches a speech server of the test's own (speech_server.py) in the place
# of speech-dispatcher, which writes it down the moment it arrives.
#
# Sets orca_major (43, 48, 51...) and appends to $spoken.

player_locale=(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=)
[[ -x /usr/bin/orca ]] || { echo "SKIP: Orca is not installed"; exit 77; }
command -v pgrep >/dev/null || { echo "SKIP: pgrep is not installed (procps)"; exit 77; }
[[ $(LC_ALL=ja_JP.UTF-8 locale charmap 2>/dev/null) == UTF-8 ]] || { echo "SKIP: the ja_JP.UTF-8 locale is not installed (locales-all)"; exit 77; }
orca_major=$(/usr/bin/python3 -c 'from orca import orca_platform; print(orca_platform.version.split(".")[0])') ||
    fail "Orca does not say its version"

start_speech_server() {
    local socket=$work/runtime/speech-dispatcher/speechd.sock
    "${session_env[@]}" /usr/bin/python3 "$here/speech_server.py" "$socket" "$spoken" >"$work/speech.log" 2>&1 </dev/null &
    speech_pid=$!
    poll "$stuck_s" test -S "$socket" || fail "the speech server did not start: $(cat "$work/speech.log")"
}

# Key echo off as the player would have saved it: Orca 43 and 48 take it
# from the command line, later Orcas keep their settings in GSettings.
orca_options=()
set_key_echo() {
    [[ $1 == key-echo ]] && return 0
    if ((orca_major < 50)); then
        orca_options+=(--disable key-echo)
        return 0
    fi
    "${session_env[@]}" /usr/bin/python3 -c '
from gi.repository import Gio
settings = Gio.Settings.new_with_path("org.gnome.Orca.TypingEcho", "/org/gnome/orca/default/typing-echo/")
settings.set_boolean("key-echo", False)
Gio.Settings.sync()
' >"$work/gsettings.log" 2>&1 || fail "could not turn key echo off: $(cat "$work/gsettings.log")"
}

start_orca() {
    set_key_echo "$1"
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nexec bash %q "$@"\n' "$(realpath "$here/session_pgrep.sh")" >"$work/bin/pgrep"
    chmod +x "$work/bin/pgrep"
    start_speech_server
    # Orca's debug log slows it down: only when asked for (KOBANT_E2E_ORCA_DEBUG=1).
    [[ -n ${KOBANT_E2E_ORCA_DEBUG-} ]] && orca_options+=(--debug-file "$work/orca.debug")
    "${session_env[@]}" PATH="$work/bin:$PATH" "${player_locale[@]}" /usr/bin/orca "${orca_options[@]}" \
        >"$work/orca.log" 2>&1 </dev/null &
    orca_pid=$!
    poll 60 grep -q "^SPEECH OUTPUT: " "$spoken" ||
        fail "Orca said nothing within 60 s: $(tail -n 20 "$work/orca.log")"
}
stop_orca() {
    [[ -n ${orca_pid-} ]] && stop_process "$orca_pid"
    [[ -n ${speech_pid-} ]] && stop_process "$speech_pid"
    return 0
}
cleanups+=(stop_orca)
