# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced first, in strict mode (`set -euo pipefail`), by the scripts that click the
# real program and judge its screenshots:
#   . "$(dirname "$0")/common.sh" <path to binmult>
# It names the failing line of a script, sets $binmult to the program's path, loads the X
# session and layout helpers, keeps the program off the caller's session bus and settings,
# and gives a scratch folder in $work and the failure count kept by fail(). A script sets
# $app to the program it runs, calls xsession_start then `trap finish EXIT`, may define
# on_finish (given the exit status) for its own last steps, and ends with passed().
# shellcheck shell=bash

trap 'echo "${0##*/}: line $LINENO failed: $BASH_COMMAND" >&2' ERR
# shellcheck disable=SC2034 # read by the sourcing script
binmult=$(realpath "$1")
# shellcheck source=../../tools/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
# shellcheck source=../../tools/layout.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/layout.sh"

export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# Fresh settings each run: no choice stored by another run or by the user takes part.
export XDG_CONFIG_HOME=$work/config
failures=0
app=""

finish() {
    local status=$?
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
    fi
    if declare -F on_finish >/dev/null; then
        on_finish "$status" || true
    fi
    xsession_stop
    rm -rf "$work"
    exit "$status"
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The last line of a script: fails it when any check failed.
passed() { # what was checked
    if [ "$failures" -gt 0 ]; then
        echo "$failures failed checks"
        exit 1
    fi
    echo "$1: every check passed"
}
