#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# The program heard through Orca, the screen reader of the Linux desktops: Orca and the
# program on a private X server and session bus, driven by keystrokes only, with what
# Orca speaks after each one checked by orca_listen.py.
#   tests/e2e/orca.sh <path to binmult>
# ORCA_TIMEOUT: the seconds a spoken answer may take (default 15).
set -euo pipefail
binmult=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xsession.sh
. "$here/../../tools/xsession.sh"

# Orca stops every other Orca of the same user as it starts, so two runs on one machine
# (a plain and a sanitizer build, say) take turns.
exec 9>"${TMPDIR:-/tmp}/binmult-orca-$(id -u).lock"
flock -w 120 9 || echo "orca.sh: another Orca run still holds the lock; going on" >&2
xsession_start
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Orca, speech-dispatcher and dconf keep their settings under HOME and the XDG folders:
# a fresh set each run, so a developer's own settings never take part.
export HOME=$XSESSION_RUNTIME/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# Without a sound server the default output blocks speech-dispatcher, and Orca with it:
# espeak-ng speaks into ALSA's null device.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

# In a sanitizer build: see orca-lsan.supp.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    export LSAN_OPTIONS="suppressions=$here/orca-lsan.supp"
fi

log=$XSESSION_RUNTIME/orca-test.log

# Debian's interpreter, which Orca itself runs on.
session() {
    xsession_run_on_bus "$log" '^(PASS|FIGURE):' /usr/bin/python3 -B -u "$here/orca_listen.py" \
        "$binmult" "$XSESSION_RUNTIME" "${ORCA_TIMEOUT:-15}"
}
# Qt waits only 100 ms for Orca's answer to each key. On a loaded machine it gives up
# ("keyEventError NoReply"), and the key reaches the program while Orca acts on it too, so
# Orca may say something else or nothing. A second session, with a fresh Orca and program,
# decides; its failure fails the check.
if ! session; then
    echo "orca.sh: RETRY: the Orca session above failed; running it once more" >&2
    session
    echo "orca.sh: the second Orca session passed; the first failure is above" >&2
fi
