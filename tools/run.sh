#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
BINMULT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
# Over SSH or on a console there is nothing to show the window on: say so before building.
# Another platform, such as QT_QPA_PLATFORM=vnc, needs no display.
case ${QT_QPA_PLATFORM:-xcb} in
xcb* | wayland*)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "binmult: cannot open a display: DISPLAY is not set. Start it from a desktop session, or see the README for running it without one." >&2
        exit 1
    fi
    ;;
esac
# shellcheck source=setup.sh
. "$BINMULT_ROOT/tools/setup.sh"
binmult_setup
binmult_build "$BINMULT_ROOT/build"
exec "$BINMULT_ROOT/build/binmult"
