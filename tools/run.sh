#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
BINMULT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=setup.sh
. "$BINMULT_ROOT/tools/setup.sh"
binmult_setup
binmult_build "$BINMULT_ROOT/build"
exec "$BINMULT_ROOT/build/binmult"
