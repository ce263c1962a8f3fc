#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page keeps up with the program: its SYNOPSIS and OPTIONS name every option
# --help lists, and its header the version --version prints:
#   tests/app/manpage.sh <binmult> <manual page>
set -uo pipefail
binmult=${1:?usage: manpage.sh <binmult> <manual page>}
page=${2:?usage: manpage.sh <binmult> <manual page>}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en "$binmult" --help) || {
    echo "FAIL binmult --help exited with status $?"
    exit 1
}
# The page's source, its escaped dashes plain.
source=$(sed 's/\\-/-/g' "$page")
section() { awk -v name="$1" '/^\.SH / {on = ($2 == name)} on' <<<"$source"; }
synopsis=$(section SYNOPSIS)
options=$(section OPTIONS)

failures=0 checked=0
while read -r option; do
    checked=$((checked + 1))
    grep -Eq -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$synopsis" ||
        { echo "FAIL the SYNOPSIS lacks $option"; failures=$((failures + 1)); }
    grep -Eq -- "^\.B[IR]? +(-[a-z] \", \" )?$option([^a-z-]|\$)" <<<"$options" ||
        { echo "FAIL OPTIONS describes no $option"; failures=$((failures + 1)); }
done < <(grep -Eo -- '^ +(-[a-z], )?--[a-z-]+' <<<"$help" | grep -Eo -- '--[a-z-]+')
# Too few read means --help's layout changed under this test.
if [ "$checked" -lt 5 ]; then
    printf 'FAIL only %s options read from --help:\n%s\n' "$checked" "$help"
    exit 1
fi
grep -q "Qt options" <<<"$synopsis" ||
    { echo "FAIL the SYNOPSIS lacks Qt's options"; failures=$((failures + 1)); }

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binmult" --version | awk '{print $2}')
grep -q "^\.TH BINMULT 1 [^ ]* \"binmult $version\"" "$page" ||
    { echo "FAIL the page's header does not name version $version"; failures=$((failures + 1)); }

echo "$checked options checked, $failures failures"
[ "$failures" -eq 0 ]
