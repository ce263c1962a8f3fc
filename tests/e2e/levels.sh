#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# The levels view, the wire probe and the replay in the real program under its own X
# server, judged from screenshots of the 4x3 window:
#  - with the view off the window is pixel for pixel what it was before the view was
#    turned on and off again;
#  - with the view on (key L) the supply rail and the wires of product bits at 1 are drawn
#    in the level colour, the ground line and the wires of bits at 0 stay black;
#  - hovering a wire raises a tooltip; R shows the replay's caption, Escape removes it and
#    leaves the window open;
#  - the choice survives a restart.
#   tests/e2e/levels.sh <path to binmult>
set -Eeuo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh" "$1"
export XSESSION_SETTLE=0

geometry() { layout_rect binmult43 "$1"; }
# The middle of the horizontal wire that enters a control from the left: a 3-pixel bar
# whose right end lies in the control's left half.
wire_into() {
    local lx ly lw lh name x y w h
    read -r lx ly lw lh < <(geometry "$1")
    for name in $(layout_controls binmult43 Shape); do
        read -r x y w h < <(geometry "$name")
        if [ "$h" -eq 3 ] && [ "$w" -ge 10 ] && [ $((x + w)) -ge "$lx" ] &&
            [ $((x + w)) -le $((lx + lw / 2)) ] && [ "$y" -gt "$ly" ] && [ "$y" -lt $((ly + lh)) ]; then
            echo $((x + w / 2)) $((y + 1))
            return
        fi
    done
}
centre() { layout_centre binmult43 "$1"; }

shoot() { import -window "$wid" "$work/$1.png" 2>/dev/null; }
pixel() { # shot x y -> "r,g,b"
    /usr/bin/convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
level_colour=$(source_level_colour)
expect_pixel() { # shot what x y colour
    local seen
    seen=$(pixel "$1" "$3" "$4")
    [ "$seen" = "$5" ] || fail "$2 at ($3, $4) is $seen, not $5"
}
# Polls until a condition on fresh screenshots holds, for at most E2E_TIMEOUT seconds.
wait_for() { # description command...
    local description=$1
    shift
    xsession_wait_for "$description" "$@" 2>/dev/null ||
        { fail "$description (after ${E2E_TIMEOUT:-10} s)"; return 1; }
}

xsession_start
trap finish EXIT
park=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1] - 1, d[2] - 1}')

start() {
    "$binmult" &
    app=$!
    main=$(xsession_wait_window "$(layout_title binmult)") || { fail "no main window"; exit 1; }
    local x y
    menu=$(layout_menu_height "$main")
    sleep 0.5
    read -r x y < <(layout_centre binmult btBinMult43)
    xsession_click "$main" "$x" $((y + menu))
    wid=$(xsession_wait_window "$(layout_title binmult43)" "$main") || { fail "no 4x3 window"; exit 1; }
    # shellcheck disable=SC2086
    xdotool mousemove $park
    sleep 0.5
}
stop() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}

rail=$(centre Shape55)
ground=$(centre Shape163)
into_c6=$(wire_into shLedC6)
into_c1=$(wire_into shLedC1)
[ -n "$into_c6" ] && [ -n "$into_c1" ] || { fail "no wire found into LED C6 or C1 in the layout"; exit 1; }

start
shoot designed
# All seven switches: 7 x 15 = 105 = 1101001, so C6 is 1 and C1 is 0.
for bit in A0 A1 A2 B0 B1 B2 B3; do
    read -r x y w h < <(geometry "imSwitch$bit")
    xsession_click "$wid" $((x + w / 2)) $((y + h / 2))
done
# shellcheck disable=SC2086
xdotool mousemove $park
sleep 0.5
shoot off
xdotool key --window "$wid" l
# shellcheck disable=SC2086
on_ready() { shoot on && [ "$(pixel on $rail)" = "$level_colour" ]; }
wait_for "the supply rail never turned to the level colour with the view on" on_ready || true
# shellcheck disable=SC2086
expect_pixel on "the ground line" $ground "0,0,0"
# shellcheck disable=SC2086
expect_pixel on "the wire into C6 (1)" $into_c6 "$level_colour"
# shellcheck disable=SC2086
expect_pixel on "the wire into C1 (0)" $into_c1 "0,0,0"
[ -n "${LEVELS_FIGURE:-}" ] && cp "$work/on.png" "$LEVELS_FIGURE"

# Off again: exactly the designed look.
xdotool key --window "$wid" l
off_again() { shoot off2 && [ "$(/usr/bin/compare -metric AE "$work/off.png" "$work/off2.png" null: 2>&1)" = 0 ]; }
wait_for "with the view off again the window differs from its designed look" off_again || true

# The probe: hovering the wire into C6 raises a tooltip.
# shellcheck disable=SC2086
xdotool mousemove --window "$wid" $into_c6
tooltip() {
    local id
    for id in $(xdotool search --onlyvisible --class '^binmult$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
    done
    return 1
}
wait_for "hovering a wire showed no tooltip" tooltip || true
# shellcheck disable=SC2086
xdotool mousemove $park

# The replay's caption appears beside the drawing and goes with Escape.
read -r fx fy fw fh < <(geometry Shape1)
read -r cx cy cw ch < <(geometry btClose)
shoot before
xdotool key --window "$wid" r
caption_region() { /usr/bin/convert "$work/$1.png" -crop "$((cw + 80))x60+$((fx + fw + 4))+$((cy - 64))" +repage "$work/$1-caption.png"; }
caption_shown() { shoot replay && caption_region replay && caption_region before &&
    [ "$(/usr/bin/compare -metric AE "$work/replay-caption.png" "$work/before-caption.png" null: 2>&1)" != 0 ]; }
wait_for "R showed no caption beside the drawing" caption_shown || true
xdotool key --window "$wid" Escape
caption_gone() { shoot after && caption_region after &&
    [ "$(/usr/bin/compare -metric AE "$work/after-caption.png" "$work/before-caption.png" null: 2>&1)" = 0 ]; }
wait_for "Escape left the replay's caption" caption_gone || true
xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable' || fail "Escape closed the window"

# The choice is remembered: on, restart, still on.
xdotool key --window "$wid" l
sleep 0.5
stop
start
remembered() { shoot restarted && [ "$(pixel restarted $rail)" = "$level_colour" ]; }
wait_for "the levels view was not remembered across a restart" remembered || true
stop
[ "$(pixel designed $rail)" = "0,0,0" ] || fail "the supply rail is not black by default"

passed "levels view"
