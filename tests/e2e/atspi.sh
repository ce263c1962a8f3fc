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

# Debian's interpreter: the Atspi bindings come from its packages. The buses and the
# registry talk on stdout too, so all goes to the log, shown in full only on failure.
xsession_run_on_bus "$log" '^PASS:' /usr/bin/python3 "$here/atspi_walk.py" "$binmult" \
    "${ATSPI_TIMEOUT:-20}"
