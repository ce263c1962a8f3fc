#!/usr/bin/env bash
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
XSESSION_NO_WM=1 xsession_start
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb
export XSESSION_SETTLE=0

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

# Waits until a window's area shows more than a few colours, i.e. it has been drawn.
wait_painted() { # wid geometry
    for _ in $(seq 200); do
        if import -window "$1" "$samples/shot.ppm" 2>/dev/null &&
            [ "$(/usr/bin/convert "$samples/shot.ppm" -crop "$2" -format '%k' info:)" -gt 4 ]; then
            return 0
        fi
        sleep 0.05
    done
    echo "window $1 was never painted" >&2
    return 1
}

# Peak of a baseline window once painted: baseline_peak <title> [arguments...]
baseline_peak() {
    local title=$1 app wid
    shift
    "$minimal" "$@" >/dev/null 2>&1 &
    app=$!
    wid=$(xsession_wait_window "$title")
    for _ in $(seq 200); do
        import -window "$wid" "$samples/shot.ppm" 2>/dev/null &&
            [ "$(/usr/bin/convert "$samples/shot.ppm" -format '%[hex:p{591,299}]' info:)" = EFEFEF ] && break
        sleep 0.05
    done
    peak_kib "$app"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

echo "== peak resident memory (VmHWM)"
binmult_peaks=() menubar_peaks=() minimal_peaks=()
for _ in 1 2 3; do
    "$binmult" >/dev/null 2>&1 &
    app=$!
    main=$(xsession_wait_window "Binary multipliers")
    menu=$(($(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 573))
    wait_painted "$main" "175x31+1000+$((537 + menu))"
    # Button top in the main window, title, Close button centre, of each circuit window.
    for window in "265|Binary multipliers|1319 667" "401|Binary multipliers|1386 743" \
                  "537|Binary multiplication|1441 758"; do
        IFS='|' read -r top title close <<<"$window"
        xsession_click "$main" 1087 $((top + 15 + menu))
        wid=$(xsession_wait_window "$title" "$main")
        read -r cx cy <<<"$close"
        wait_painted "$wid" "94x31+$((cx - 47))+$((cy - 15))"
        xsession_click "$wid" "$cx" "$cy"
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
