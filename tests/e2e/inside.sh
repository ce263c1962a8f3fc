#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# An inside view in the real program under its own X server, judged from screenshots of
# the 4x3 window's second adder, opened by a double-click with the levels shown:
#  - it opens beside the window with wires in the level colour and in black;
#  - a toggle in the window changes it, and toggling back brings exactly its look back;
#  - R replays inside too, and once the replay is over it looks as before;
#  - Enter opens a full adder, Backspace goes up a level to exactly the look it had.
#   tests/e2e/inside.sh <path to binmult>
set -Eeuo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh" "$1"
export XSESSION_SETTLE=0

shoot() { import -window "$view" "$work/$1.png" 2>/dev/null; }
same() { [ "$(/usr/bin/compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
# How many pixels of a shot have exactly this colour.
count() { # shot "r,g,b"
    /usr/bin/convert "$work/$1.png" -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
level_colour=$(source_level_colour)
wait_for() { # description command...
    local description=$1
    shift
    xsession_wait_for "$description" "$@" 2>/dev/null ||
        { fail "$description (after ${E2E_TIMEOUT:-10} s)"; return 1; }
}
# The inside view: a tool window of the program, not the main or a circuit window.
inside_shown() {
    local id
    for id in $(xdotool search --onlyvisible --class '^binmult$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _UTILITY || continue
        echo "$id"
        return 0
    done
    return 1
}
click_switch() {
    local x y
    read -r x y < <(layout_centre binmult43 "imSwitch$1")
    xsession_click "$wid" "$x" "$y"
}

xsession_start
trap finish EXIT
park=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1] - 1, d[2] - 1}')

"$binmult" &
app=$!
main=$(xsession_wait_window "$(layout_title binmult)") || { fail "no main window"; exit 1; }
menu=$(layout_menu_height "$main")
sleep 0.5
read -r x y < <(layout_centre binmult btBinMult43)
xsession_click "$main" "$x" $((y + menu))
wid=$(xsession_wait_window "$(layout_title binmult43)" "$main") || { fail "no 4x3 window"; exit 1; }
sleep 0.5
# 5 x 13 = 65: the second adder adds 3 and 13, its carry rippling through every stage.
for bit in A0 A2 B0 B2 B3; do
    click_switch "$bit"
done
xdotool key --window "$wid" l
read -r x y < <(layout_centre binmult43 Image14)
xdotool mousemove --window "$wid" "$x" "$y" click --repeat 2 --delay 80 1
view=$(xsession_wait_for "an inside view" inside_shown) || { fail "a double-click opened no inside view"; exit 1; }
# shellcheck disable=SC2086
xdotool mousemove $park
sleep 0.5
[ -n "${INSIDE_FIGURE:-}" ] && import -window root "$INSIDE_FIGURE"

# Open: wires at 1 in the level colour, the others black.
coloured() { shoot open && [ "$(count open "$level_colour")" -gt 200 ]; }
wait_for "the inside view shows no wire in the level colour" coloured || true
[ "$(count open 0,0,0)" -gt 200 ] || fail "the inside view shows no black wire"

# Back in the window, which resets nothing; the view shows no focus while inactive.
xdotool windowactivate --sync "$wid"
sleep 0.3
shoot settled
# A toggle in the window changes the inside; toggling back brings its look back.
click_switch B3
# shellcheck disable=SC2086
xdotool mousemove $park
changed() { shoot toggled && ! same toggled settled; }
wait_for "toggling B3 left the inside view as it was" changed || true
click_switch B3
# shellcheck disable=SC2086
xdotool mousemove $park
back() { shoot back && same back settled; }
wait_for "toggling B3 back did not bring the inside view's look back" back || true

# R in the window replays inside: the view changes while it plays, then settles as before.
xdotool key --window "$wid" r
replaying() { shoot replay && ! same replay settled; }
wait_for "R showed no replay in the inside view" replaying || true
E2E_TIMEOUT=20 wait_for "after the replay the inside view differs from its settled look" back || true

# Enter opens the focused full adder; Backspace goes up a level to exactly the same look.
xdotool windowactivate --sync "$view"
sleep 0.3
shoot active
same active open || fail "coming back to the inside view changed its look"
xdotool key --window "$view" Return
opened() { shoot down && ! same down active; }
wait_for "Enter opened no full adder" opened || true
xdotool key --window "$view" BackSpace
up() { shoot up && same up active; }
wait_for "Backspace did not go up to the adder's look" up || true

passed "inside view"
