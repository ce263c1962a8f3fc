#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures and builds the program with a multi-configuration generator (Ninja
# Multi-Config, laid out like Visual Studio's: one include_<CONFIG> per configuration),
# in two configurations, and configures once without the tests, as a machine without
# GoogleTest, Google Benchmark or X11 would:
#   tools/check-generators.sh <scratch dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=${1:?usage: tools/check-generators.sh <scratch dir>}
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

cmake -S "$root" -B "$scratch/multi" -G "Ninja Multi-Config" -DBINMULT_WERROR=ON >/dev/null
for config in Debug Release; do
    cmake --build "$scratch/multi" --config "$config" --target binmult -j "$(nproc)" >/dev/null
    [ -x "$scratch/multi/$config/binmult" ] || { echo "no $config/binmult" >&2; exit 1; }
done

cmake -S "$root" -B "$scratch/no-tests" -DBUILD_TESTING=OFF >/dev/null
if grep -q -E '^(GTest_DIR|benchmark_DIR|Qt6Test_DIR|X11_X11_LIB):[A-Z]+=/' \
    "$scratch/no-tests/CMakeCache.txt"; then
    echo "configured without the tests, CMake still looked for a test-only package" >&2
    exit 1
fi
echo "Ninja Multi-Config builds binmult in Debug and Release; configures without the tests"
