#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds with warnings as errors and runs every test headless:
# once in a plain build, once with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. Exits non-zero on any failure.
set -euo pipefail
BINMULT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=setup.sh
. "$BINMULT_ROOT/tools/setup.sh"
binmult_setup
export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=disabled:
jobs=$(nproc)

echo "== plain build"
binmult_build "$BINMULT_ROOT/build" -DBINMULT_WERROR=ON
(cd "$BINMULT_ROOT/build" && ctest --output-on-failure -j "$jobs")

echo "== other generators"
bash "$BINMULT_ROOT/tools/check-generators.sh" "$BINMULT_ROOT/build-generators"

echo "== memcheck"
bash "$BINMULT_ROOT/tools/memcheck.sh" "$BINMULT_ROOT/build"

echo "== package"
bash "$BINMULT_ROOT/tools/check-package.sh" "$BINMULT_ROOT/build"

echo "== sanitizer build"
binmult_build "$BINMULT_ROOT/build-sanitize" -DBINMULT_WERROR=ON -DBINMULT_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$BINMULT_ROOT/tools/lsan.supp:print_suppressions=1"
(cd "$BINMULT_ROOT/build-sanitize" && ctest --output-on-failure -j "$jobs")
echo "all tests passed"
