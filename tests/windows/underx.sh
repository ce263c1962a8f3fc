# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on X under a real window manager (a private Xvfb and openbox): what
# the headless platform does itself, such as putting a window back after full screen, a
# window manager leaves to the program.
# usage: underx.sh <test program> [test functions...]
set -euo pipefail
source "$(dirname "$0")/../../tools/xsession.sh"
xsession_start
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
