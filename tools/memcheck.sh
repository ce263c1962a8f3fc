#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one whole scripted session (tests/memory/tst_session.cpp: every window opened,
# every switch clicked, everything closed) under valgrind's memcheck. Fails on any
# memory error and on any definitely lost block; the full report stays in the build
# directory as memcheck.log.
#   tools/memcheck.sh [build directory, default build]
# Use a build without sanitizers: valgrind cannot run an AddressSanitizer binary.
set -euo pipefail
BINMULT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$BINMULT_ROOT/build}" && pwd)
session=$build/tests/tst_session
log=$build/memcheck.log
if [ ! -x "$session" ]; then
    echo "memcheck: $session is not built" >&2
    exit 2
fi
export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Valgrind makes the session some 50 times slower; give each test function time.
export QTEST_FUNCTION_TIMEOUT=900000

status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 \
    --log-file="$log" "$session" >"$build/memcheck.out" 2>&1 || status=$?

grep -E 'definitely lost:|ERROR SUMMARY:' "$log" | sed 's/^==[0-9]*== */memcheck: /'
if [ "$status" -eq 99 ]; then
    echo "memcheck: memory errors or definitely lost blocks, see $log" >&2
    exit 1
elif [ "$status" -ne 0 ]; then
    cat "$build/memcheck.out" >&2
    echo "memcheck: the session itself failed (status $status), see $build/memcheck.out" >&2
    exit 1
fi
echo "memcheck: clean"
