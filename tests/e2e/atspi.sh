#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test of what a screen reader sees: the real program under its own X server and
# its own session bus, with the accessibility bus and registry that bus starts on demand,
# walked over AT-SPI by atspi_walk.py.
#   tests/e2e/atspi.sh <path to binmult>
# ATSPI_TIMEOUT: the seconds a change may take to show on the bus (default 20).
set -euo pipefail
binmult=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xsession.sh
. "$here/../../tools/xsession.sh"

xsession_start
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Nothing may reach a bus of the calling session.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
log=$XSESSION_RUNTIME/atspi.log
# Tags every process of this run, also those the buses start and leave to init, so the
# end can find and stop exactly these.
tag="BINMULT_ATSPI_RUN=$XSESSION_RUNTIME"

tagged() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        grep -qzxF -- "$tag" "$environ" 2>/dev/null && echo "${environ//[^0-9]/}"
    done
    return 0
}

finish() {
    local status=$? leftover
    # The launcher and the registry leave once their buses close; give them a moment.
    for _ in $(seq 50); do
        leftover=$(tagged)
        [ -z "$leftover" ] && break
        sleep 0.1
    done
    if [ -n "$leftover" ]; then
        echo "stopping processes still running: $leftover" >&2
        # shellcheck disable=SC2086
        kill $leftover 2>/dev/null || true
    fi
    if [ "$status" -eq 0 ]; then
        grep -E '^PASS:' "$log"
    elif [ -s "$log" ]; then
        echo "--- output of the walk, the program and the buses:" >&2
        cat "$log" >&2
    fi
    xsession_stop
    exit "$status"
}
trap finish EXIT

# Debian's interpreter: the Atspi bindings come from its packages. The buses and the
# registry talk on stdout too, so all goes to the log, shown in full only on failure.
env "$tag" dbus-run-session -- /usr/bin/python3 "$here/atspi_walk.py" "$binmult" \
    "${ATSPI_TIMEOUT:-20}" >"$log" 2>&1
