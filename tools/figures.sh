#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the program's performance figures against two minimal Qt Widgets programs
# (bench/minimal.cpp: one main window of the main window's size and place): the baseline
# carries a menu bar holding File and Help, as the main window does; the second line is
# the same window empty:
#   tools/figures.sh <build dir> [runs]
# Builds nothing: it expects binmult, bench/bench_minimal, bench/bench_startup and, for the
# in-process figures, bench/bench_windows in the build dir. Use a build without sanitizers.
#
# Start-up: bench_startup forks the program and times, on a private Xvfb with no window
# manager, the moment the main window is mapped (its MapNotify on the root) and the moment
# one pixel of its content shows its painted colour (polled with 1x1 XGetImage every
# 0.5 ms): binmult's Memo1 cream, the minimal programs' window background. The three
# programs run alternately, so a busy moment of the machine hits all alike.
# Memory: VmHWM (peak resident set) from /proc/PID/status, for binmult after each circuit
# window has been opened with its main-window button, painted and closed with its Close
# button (xdotool clicks), and for the minimal programs once their window is painted.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?usage: tools/figures.sh <build dir> [runs]}")
runs=${2:-30}
binmult=$build/binmult
minimal=$build/bench/bench_minimal
timer=$build/bench/bench_startup
for program in "$binmult" "$minimal" "$timer"; do
    [ -x "$program" ] || { echo "missing $program: build the bench targets first" >&2; exit 1; }
done

# shellcheck source=xsession.sh
. "$here/xsession.sh"
# shellcheck source=layout.sh
. "$here/layout.sh"
XSESSION_NO_WM=1 xsession_start
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb
export XSESSION_SETTLE=0
# The timer waits for the English window title.
export LANGUAGE=en

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "== start-up: launch to main window mapped and painted, $runs runs each, alternating"
samples=$(mktemp -d)
trap 'rm -rf "$samples"; xsession_stop' EXIT
for _ in $(seq "$runs"); do
    "$timer" "Binary multipliers" 1168 125 FFFBF0 "$binmult" >>"$samples/binmult"
    "$timer" "Binary multipliers menu bar" 591 299 EFEFEF "$minimal" --menu-bar >>"$samples/menubar"
    "$timer" "Binary multipliers minimal" 591 299 EFEFEF "$minimal" >>"$samples/minimal"
done
for program in binmult menubar minimal; do
    read -r map paint <<<"$(cut -d' ' -f1 "$samples/$program" | median) $(cut -d' ' -f2 "$samples/$program" | median)"
    printf -v "${program}_paint" '%s' "$paint"
    printf '%-22s mapped %7.1f ms   painted %7.1f ms (medians)\n' "$program" "$map" "$paint"
done
awk -v b="$binmult_paint" -v m="$menubar_paint" -v e="$minimal_paint" 'BEGIN {
    printf "ratio binmult / menu bar window, painted: %.2f (goal at most 1.3)\n", b / m
    printf "ratio binmult / empty window, painted:    %.2f\n", b / e
}'

peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# Whether a control's area of a window shows more than a few colours, i.e. it has been
# drawn; dy moves it down (below the main window's menu bar).
painted() { # wid layout control [dy]
    local x y w h
    read -r x y w h < <(layout_rect "$2" "$3")
    import -window "$1" "$samples/shot.ppm" 2>/dev/null &&
        [ "$(/usr/bin/convert "$samples/shot.ppm" -crop "${w}x${h}+$x+$((y + ${4:-0}))" -format '%k' info:)" -gt 4 ]
}
wait_painted() { # wid layout control [dy]
    xsession_wait_for "$3 of window $1 to be painted" painted "$@"
}

# Peak of a baseline window once painted: baseline_peak <title> [arguments...]
baseline_peak() {
    local title=$1 app wid
    shift
    "$minimal" "$@" >/dev/null 2>&1 &
    app=$!
    wid=$(xsession_wait_window "$title")
    baseline_painted() {
        import -window "$wid" "$samples/shot.ppm" 2>/dev/null &&
            [ "$(/usr/bin/convert "$samples/shot.ppm" -depth 8 -format '%[hex:p{591,299}]' info:)" = EFEFEF ]
    }
    xsession_wait_for "the $title window to be painted" baseline_painted
    peak_kib "$app"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

echo "== peak resident memory (VmHWM)"
binmult_peaks=() menubar_peaks=() minimal_peaks=()
for _ in 1 2 3; do
    "$binmult" >/dev/null 2>&1 &
    app=$!
    main=$(xsession_wait_window "$(layout_title binmult)")
    menu=$(layout_menu_height "$main")
    wait_painted "$main" binmult btBinMult43 "$menu"
    for key in 22 42 43; do
        read -r x y < <(layout_centre binmult "btBinMult$key")
        xsession_click "$main" "$x" $((y + menu))
        wid=$(xsession_wait_window "$(layout_title "binmult$key")" "$main")
        wait_painted "$wid" "binmult$key" btClose
        read -r x y < <(layout_centre "binmult$key" btClose)
        xsession_click "$wid" "$x" "$y"
        xsession_wait_gone "$wid"
    done
    binmult_peaks+=("$(peak_kib "$app")")
    kill "$app"
    wait "$app" 2>/dev/null || true

    menubar_peaks+=("$(baseline_peak "Binary multipliers menu bar" --menu-bar)")
    minimal_peaks+=("$(baseline_peak "Binary multipliers minimal")")
done
b_peak=$(printf '%s\n' "${binmult_peaks[@]}" | median)
mb_peak=$(printf '%s\n' "${menubar_peaks[@]}" | median)
m_peak=$(printf '%s\n' "${minimal_peaks[@]}" | median)
awk -v b="$b_peak" -v mb="$mb_peak" -v m="$m_peak" -v bs="${binmult_peaks[*]}" \
    -v mbs="${menubar_peaks[*]}" -v ms="${minimal_peaks[*]}" 'BEGIN {
    printf "binmult, each circuit window opened and closed once: %.1f MiB (runs, KiB: %s)\n", b / 1024, bs
    printf "menu bar window, shown:                              %.1f MiB (runs, KiB: %s)\n", mb / 1024, mbs
    printf "empty window, shown:                                 %.1f MiB (runs, KiB: %s)\n", m / 1024, ms
    printf "difference to the menu bar window: %.1f MiB (goal at most 15 MiB)\n", (b - mb) / 1024
    printf "difference to the empty window:    %.1f MiB\n", (b - m) / 1024
}'

if [ -x "$build/bench/bench_windows" ]; then
    echo "== in-process switch cycle (bench/bench_windows, offscreen)"
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_windows"
else
    echo "== no bench/bench_windows in $build: in-process figures skipped"
fi
