#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' check: the program's own tree keeps to them, and a small tree that breaks
# each rule once is caught on every breach.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:?usage: check.sh <source root>}
status=0
if ! python3 "$here/check.py" "$root"; then
    echo "FAIL: the program's tree breaks its layers (above)"
    status=1
fi
said=$(python3 "$here/check.py" "$here/fixture")
[ $? -eq 1 ] || { echo "FAIL: the fixture's breaches were not reported"; status=1; }
for expected in \
    'src/model/maths/sum.h: model includes probe/probe.h, of the higher features layer' \
    'src/features/probe/probe.cpp: includes "window.h" by its bare name, not as "windows/window.h"' \
    'src/features/probe/probe.cpp: finds Window of windows among its children; ask windows for it' \
    "src/features/probe/probe.cpp: finds the layout's \"lbTitle\" by its name outside the windows"; do
    grep -qxF "$expected" <<<"$said" || { echo "FAIL: not reported: $expected"; status=1; }
done
lines=$(grep -c . <<<"$said")
[ "$lines" -eq 4 ] || { echo "FAIL: $lines reports from the fixture, not 4:"; echo "$said"; status=1; }
[ $status -eq 0 ] && echo "PASS: the layers hold, and each breach of the fixture is reported"
exit $status
