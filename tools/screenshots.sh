#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program under Xvfb:
#   tools/screenshots.sh [build dir] [output dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
out=${2:-$here/../docs}
mkdir -p "$out"
# shellcheck source=xsession.sh
. "$here/xsession.sh"
# shellcheck source=layout.sh
. "$here/layout.sh"
xsession_start
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The pictures show the designed look, whatever the user's own settings say.
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config

# The README shows the designed English texts, whatever the desktop's language.
LANGUAGE=en "$build/binmult" &
app=$!
main=$(xsession_wait_window "$(layout_title binmult)")
sleep 0.3
import -window "$main" -frame "$out/main-window.png" 2>/dev/null || import -window "$main" "$out/main-window.png"

# Opens a circuit window with its main-window button, closes the given switches, takes
# the picture and closes the window with its Close button; every place from the layouts.
shot() { # key switches...
    local key=$1 layout=binmult$1 x y
    shift
    read -r x y < <(layout_centre binmult "btBinMult$key")
    xsession_click "$main" "$x" $((y + menu))
    local win
    win=$(xsession_wait_window "$(layout_title "$layout")" "$main")
    sleep 0.3
    for bit in "$@"; do
        read -r x y < <(layout_centre "$layout" "imSwitch$bit")
        xsession_click "$win" "$x" "$y"
    done
    # SHOT_KEYS: keys to type before the picture, such as L for the levels view, and
    # again after it; SHOT_NAME: the picture's name, the layout's by default.
    for k in ${SHOT_KEYS:-}; do
        xdotool key --window "$win" "$k"
    done
    xdotool mousemove 0 0
    sleep 0.3
    local name=${SHOT_NAME:-$layout}
    import -window "$win" -frame "$out/$name.png" 2>/dev/null || import -window "$win" "$out/$name.png"
    for k in ${SHOT_KEYS:-}; do
        xdotool key --window "$win" "$k"
    done
    read -r x y < <(layout_centre "$layout" btClose)
    xsession_click "$win" "$x" "$y"
    xsession_wait_gone "$win"
    sleep 1 # the main window takes clicks again once the modal loop has returned
}
# The main window's buttons sit below its menu bar.
menu=${MENU_HEIGHT:-$(layout_menu_height "$main")}
shot 22 A1 B1                     # 2 x 2 = 4
shot 43 A0 A1 A2 B0 B1 B2 B3      # all seven: 7 x 15 = 105
shot 42 A0 A1 B0 B1 B2 B3         # all six: 3 x 15 = 45
SHOT_KEYS=l SHOT_NAME=binmult43-levels shot 43 A0 A1 A2 B0 B1 B2 B3   # the same, levels on
# The critical path, and the last change's chain: A2 closed last, 3 x 15 to 7 x 15; beside
# it the timing diagram of that change, gone to its settled end.
SHOT_KEYS="k d End" SHOT_NAME=binmult43-critical shot 43 A0 A1 B0 B1 B2 B3 A2
# The second adder opened by a double-click, with the levels shown: 5 x 13 = 65, whose
# carry ripples through every stage. The picture is the part of the screen both windows
# cover.
read -r x y < <(layout_centre binmult btBinMult43)
xsession_click "$main" "$x" $((y + menu))
win=$(xsession_wait_window "$(layout_title binmult43)" "$main")
sleep 0.3
for bit in A0 A2 B0 B2 B3; do
    read -r x y < <(layout_centre binmult43 "imSwitch$bit")
    xsession_click "$win" "$x" "$y"
done
xdotool key --window "$win" l
read -r x y < <(layout_centre binmult43 Image14)
xdotool mousemove --window "$win" "$x" "$y" click --repeat 2 --delay 80 1
sleep 0.5
xdotool mousemove 0 0
sleep 0.3
frames() { # window ids: "left top right bottom" of their frames together
    local id extents
    for id in "$@"; do
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -oE '[0-9]+' | tr '\n' ' ')
        xwininfo -id "$id" | awk -v e="$extents" 'BEGIN {split(e, f, " ")}
            /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
            /Width:/ {w = $2} /Height:/ {h = $2}
            END {print x - f[1], y - f[3], x + w + f[2], y + h + f[4]}'
    done | awk 'NR == 1 || $1 < l {l = $1} NR == 1 || $2 < t {t = $2}
        NR == 1 || $3 > r {r = $3} NR == 1 || $4 > b {b = $4} END {print l, t, r, b}'
}
inside=$(xdotool search --onlyvisible --name "^Inside 4x3 " | head -1)
read -r left top right bottom < <(frames "$win" "$inside")
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
    "$out/binmult43-inside.png"
xdotool key --window "$win" l
read -r x y < <(layout_centre binmult43 btClose)
xsession_click "$win" "$x" "$y"
xsession_wait_gone "$win"
sleep 1
# The working, with 7 and 15 typed into its fields. Last: the window, scaled to make
# room for the panel, is not closed by its designed Close but ends with the program.
read -r x y < <(layout_centre binmult btBinMult43)
xsession_click "$main" "$x" $((y + menu))
win=$(xsession_wait_window "$(layout_title binmult43)" "$main")
sleep 0.3
xdotool key --window "$win" w ctrl+a 7 Return ctrl+b 1 5 Return
xdotool mousemove 0 0
sleep 0.3
import -window "$win" -frame "$out/binmult43-working.png" 2>/dev/null ||
    import -window "$win" "$out/binmult43-working.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true

# The 4x3 window on a 1366x768 laptop screen, where it opens fitted: the whole screen,
# with all seven switches closed at their scaled places.
xsession_stop
# Settings afresh: the working shown above is remembered, and this picture is the
# designed window.
rm -rf "$config"
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
XSESSION_SCREEN=1366x768x24 xsession_start
"$build/binmult" &
app=$!
main=$(xsession_wait_window "$(layout_title binmult)")
sleep 0.3
menu=$(layout_menu_height "$main")
read -r x y < <(layout_centre binmult btBinMult43)
xsession_click "$main" "$x" $((y + menu))
win=$(xsession_wait_window "$(layout_title binmult43)" "$main")
sleep 0.3
read -r designed_width _ < <(layout_client_size binmult43)
read -r width _ < <(xsession_size "$win")
for bit in A0 A1 A2 B0 B1 B2 B3; do
    read -r x y < <(layout_centre binmult43 "imSwitch$bit")
    xsession_click "$win" $((x * width / designed_width)) $((y * width / designed_width))
done
xdotool mousemove 0 767
sleep 0.3
import -window root "$out/binmult43-1366x768.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
rm -rf "$config"
# The marks after Enter, from the exercise's own check under X, which takes the picture.
EXERCISE_FIGURES=$out LANGUAGE=en bash "$here/../tests/e2e/exercise.sh" "$build/binmult"
echo "screenshots in $out"
