#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no display can be opened, the program says so in one line and exits with
# status 1 instead of aborting: tests/app/nodisplay.sh <binmult>
set -uo pipefail
binmult=${1:?usage: nodisplay.sh <binmult>}
hint="Start it from a desktop session, or see the README for running it without one."

# A display number that no X server holds.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

failures=0
check() { # what expected-line env-assignments...
    local what=$1 expected=$2 output status
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        LANGUAGE=en "$@" "$binmult" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        printf 'FAIL %s: status %s, output:\n%s\n' "$what" "$status" "$output"
        failures=$((failures + 1))
    else
        echo "ok   $what"
    fi
}
check "DISPLAY=:$n, platform unset" "binmult: cannot open the display ':$n'. $hint" DISPLAY=":$n"
check "DISPLAY=:$n, platform xcb" "binmult: cannot open the display ':$n'. $hint" \
    DISPLAY=":$n" QT_QPA_PLATFORM=xcb
check "no DISPLAY" "binmult: cannot open a display: DISPLAY is not set. $hint"
echo "$((3 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
