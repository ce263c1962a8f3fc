#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no display can be opened, the program says so in one line and exits with
# status 1 instead of aborting; --help, --version and a bad command line are answered
# without a display at all, and Qt's own options reach Qt:
#   tests/app/nodisplay.sh <binmult> <version>
set -uo pipefail
binmult=${1:?usage: nodisplay.sh <binmult> <version>}
version=${2:?usage: nodisplay.sh <binmult> <version>}
hint="Start it from a desktop session, or see the README for running it without one."

# A display number that no X server holds.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "frobnicate 1" >"$work/bad.txt"

failures=0 passed=0
fail() {
    printf 'FAIL %s\n' "$1"
    failures=$((failures + 1))
}
# Runs the program with no display in reach and these environment assignments and
# arguments; sets status, out and err. Still running after 5 s is status 124.
run() {
    local assignments=() arguments=()
    while [ $# -gt 0 ] && [[ $1 == *=* && $1 != -* ]]; do assignments+=("$1"); shift; done
    arguments=("$@")
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LANGUAGE=en \
        XDG_CONFIG_HOME="$work/config" "${assignments[@]}" \
        timeout 5 "$binmult" "${arguments[@]}" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

check() { # what expected-line env-assignments...
    local what=$1 expected=$2
    shift 2
    run "$@"
    if [ "$status" -ne 1 ] || [ "$err" != "$expected" ] || [ -n "$out" ]; then
        fail "$what: status $status, output:"$'\n'"$out$err"
    else
        echo "ok   $what"
        passed=$((passed + 1))
    fi
}
check "DISPLAY=:$n, platform unset" "binmult: cannot open the display ':$n'. $hint" DISPLAY=":$n"
check "DISPLAY=:$n, platform xcb" "binmult: cannot open the display ':$n'. $hint" \
    DISPLAY=":$n" QT_QPA_PLATFORM=xcb
check "no DISPLAY" "binmult: cannot open a display: DISPLAY is not set. $hint"

# The command line, each case under no platform named and under xcb with a display that
# cannot be opened: status | the stream that must hold the pattern (the other stays
# empty on 0 and 2) | an extended regular expression | the arguments.
while IFS='|' read -r want stream pattern arguments; do
    for platform in "" "DISPLAY=:$n QT_QPA_PLATFORM=xcb"; do
        what="binmult $arguments${platform:+ ($platform)}"
        # shellcheck disable=SC2086 # word splitting wanted
        run $platform $arguments
        text=$out other=$err
        [ "$stream" = stdout ] || { text=$err other=$out; }
        if [ "$status" -ne "$want" ]; then
            fail "$what: status $status, not $want:"$'\n'"$out$err"
        elif ! grep -Eq -- "$pattern" <<<"$text"; then
            fail "$what: $stream lacks /$pattern/:"$'\n'"$out$err"
        elif [ "$want" -ne 124 ] && [ -n "$other" ]; then
            fail "$what: the other stream is not empty:"$'\n'"$other"
        elif [ "$want" -eq 2 ] && ! grep -q -- "Try '.*binmult --help'" <<<"$err"; then
            fail "$what: no hint at --help:"$'\n'"$err"
        else
            echo "ok   $what"
            passed=$((passed + 1))
        fi
    done
done <<EOF
0|stdout|^Usage: .*binmult|--help
0|stdout|^ +--seed <N> |-h
0|stdout|^binmult $version\$|--version
0|stdout|^binmult $version\$|-v
2|stderr|^binmult: Unknown option 'sede'\.\$|--sede 4
2|stderr|^binmult: .*'abc'.*--seed|--seed abc
2|stderr|^binmult: .*'0'.*--seed|--seed 0
2|stderr|^binmult: .*'--seed'|--class --seed
2|stderr|^binmult: .*'stray'|stray
EOF

# Qt's own options reach Qt: -platform takes the place of the display, the rest are taken
# in on the way; and a bad exercises file is reported on start, the program running on.
run -platform offscreen -style Fusion -reverse -qwindowgeometry 300x200+0+0 -widgetcount \
    --seed 3 --class --exercises "$work/bad.txt"
if [ "$status" -ne 124 ]; then
    fail "with Qt's options the program exited with status $status:"$'\n'"$out$err"
elif ! grep -q '^Line 1: unknown exercise "frobnicate"' <<<"$err"; then
    fail "the bad exercises file was not reported on start:"$'\n'"$err"
else
    echo "ok   Qt's options and a bad exercises file"
    passed=$((passed + 1))
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
