#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb:
#   tools/screenshots.sh [build dir] [output dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
out=${2:-$here/../docs}
mkdir -p "$out"
# shellcheck source=xsession.sh
. "$here/xsession.sh"
xsession_start
export DBUS_SESSION_BUS_ADDRESS=disabled:

"$build/binmult" &
app=$!
main=$(xsession_wait_window "Binary multipliers")
sleep 0.3
import -window "$main" -frame "$out/main-window.png" 2>/dev/null || import -window "$main" "$out/main-window.png"

# Client-area centres of the switch click images and the window's buttons.
shot() { # name button-x button-y title close-x close-y switch-centres...
    local name=$1 bx=$2 by=$3 title=$4 cx=$5 cy=$6
    shift 6
    xsession_click "$main" "$bx" "$by"
    local win
    win=$(xsession_wait_window "$title" "$main")
    sleep 0.3
    while [ $# -gt 0 ]; do
        xsession_click "$win" "$1" "$2"
        shift 2
    done
    sleep 0.3
    import -window "$win" -frame "$out/$name.png" 2>/dev/null || import -window "$win" "$out/$name.png"
    xsession_click "$win" "$cx" "$cy"
    xsession_wait_gone "$win"
    sleep 1 # the main window takes clicks again once the modal loop has returned
}
# The main window's buttons sit below its menu bar; ask the program's own layout.
menu=${MENU_HEIGHT:-$(( $(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 573 ))}
shot binmult22 1087 $((265 + 15 + menu)) "Binary multipliers" 1319 667 118 68 118 166   # A1 and B1: 2 x 2 = 4
shot binmult43 1087 $((537 + 15 + menu)) "Binary multiplication" 1441 758 113 558 113 367 113 177 113 651 113 462 113 273 113 79   # all seven: 7 x 15 = 105
shot binmult42 1087 $((401 + 15 + menu)) "Binary multipliers" 1386 743 108 528 108 295 108 640 108 413 108 181 108 68   # all six: 3 x 15 = 45
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true

# The 4x3 window on a 1366x768 laptop screen, where it opens fitted: the whole screen,
# with all seven switches closed at their scaled places.
xsession_stop
XSESSION_SCREEN=1366x768x24 xsession_start
"$build/binmult" &
app=$!
main=$(xsession_wait_window "Binary multipliers")
sleep 0.3
menu=$(( $(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 573 ))
xsession_click "$main" 1087 $((537 + 15 + menu))
win=$(xsession_wait_window "Binary multiplication" "$main")
sleep 0.3
width=$(xwininfo -id "$win" | awk '/Width:/ {print $2}')
for y in 558 367 177 651 462 273 79; do
    xsession_click "$win" $((113 * width / 1495)) $((y * width / 1495))
done
xdotool mousemove 0 767
sleep 0.3
import -window root "$out/binmult43-1366x768.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "screenshots in $out"
