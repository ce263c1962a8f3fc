#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# The 4x3 window's critical path, "Every input" table and timing diagram in the real
# program under its own X server, judged from screenshots:
#  - K outlines the critical path over the drawing; K again gives back exactly its look;
#  - T opens the table with the present row highlighted, and closing B0 moves the
#    highlight one row down (row = A * 16 + B);
#  - Space in the table counts through: the highlight moves on down, Space pauses it;
#  - D shows the timing diagram, and after R its traces differ from before the replay.
# With INPUTS_SHOTS set to a folder, the screenshots are kept there.
#   tests/e2e/inputs.sh <path to binmult>
set -Eeuo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh" "$1"
export XSESSION_SETTLE=0
[ -n "${INPUTS_SHOTS:-}" ] && on_finish() { cp "$work"/*.png "$INPUTS_SHOTS"/; }

shoot() { import -window "$wid" "$work/$1.png" 2>/dev/null; }
same() { [ "$(/usr/bin/compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
# Only the pixels of exactly this colour, white on black.
only() { # shot "r,g,b" options...
    local shot=$1 colour=$2
    shift 2
    /usr/bin/convert "$work/$shot.png" -fill black +opaque "rgb($colour)" -fill white \
        -opaque "rgb($colour)" "$@"
}
count() { # shot "r,g,b"
    only "$1" "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The top of the box round every pixel of a colour, or nothing when there is none.
top() { # shot "r,g,b"
    [ "$(count "$1" "$2")" -gt 0 ] || return 1
    only "$1" "$2" -trim -format '%Y' info: | tr -d +
}
wait_for() { # description command...
    local description=$1
    shift
    xsession_wait_for "$description" "$@" 2>/dev/null ||
        { fail "$description (after ${E2E_TIMEOUT:-10} s)"; return 1; }
}
# Colours as the program draws them: the critical path's outline, the table's selected row
# (the palette's highlight) and the diagram's traces.
outline=0,114,178 highlight=48,140,198 trace=0,90,200

# Wide enough for the window with its panels beside it.
XSESSION_SCREEN=${XSESSION_SCREEN:-1920x1080x24} xsession_start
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
# shellcheck disable=SC2086
xdotool mousemove $park
sleep 0.5

# K outlines the path over the designed drawing, which shows no such colour by itself.
shoot plain
[ "$(count plain "$outline")" -eq 0 ] || fail "the drawing shows the outline's colour before K"
xdotool key --window "$wid" k
outlined() { shoot path && [ "$(count path "$outline")" -gt 500 ]; }
wait_for "K outlined no critical path" outlined || true
xdotool key --window "$wid" k
unoutlined() { shoot unpath && same unpath plain; }
wait_for "K again did not bring the drawing's look back" unoutlined || true

# T opens the table beside the drawing, the window scaled to make room: its switches are
# at the layout's places times the scale, read from the height.
xdotool key --window "$wid" t
read -r _ designed_height < <(layout_client_size binmult43)
opened() { shoot table && top table "$highlight" >/dev/null; }
wait_for "T showed no highlighted row" opened || exit 1
first=$(top table "$highlight")
read -r _ height < <(xsession_size "$wid")
read -r x y < <(layout_centre binmult43 imSwitchB0)
xsession_click "$wid" $((x * height / designed_height)) $((y * height / designed_height))
# shellcheck disable=SC2086
xdotool mousemove $park
moved() { shoot toggled && [ "$(top toggled "$highlight")" -gt "$first" ]; }
wait_for "closing B0 did not move the highlighted row down" moved || true
second=$(top toggled "$highlight")
row=$((second - first))

# Space counts on from row 1, a row a second; two rows further the highlight is lower yet.
xdotool key --window "$wid" space
counted() { shoot counting && [ "$(top counting "$highlight")" -ge $((second + 2 * row)) ]; }
E2E_TIMEOUT=$((${E2E_TIMEOUT:-10} + 5)) wait_for "counting through did not move the highlight down" \
    counted || true
xdotool key --window "$wid" space
sleep 0.3
shoot paused
sleep 1.5
shoot still
same still paused || fail "Space did not pause counting through"

# D shows the diagram of the last change; R replays it, and the traces change.
xdotool key --window "$wid" d
diagram() { shoot diagram && [ "$(count diagram "$trace")" -gt "$(count still "$trace")" ]; }
wait_for "D showed no traces" diagram || true
sleep 0.3
shoot diagram
xdotool key --window "$wid" r
replayed() { shoot replayed && [ "$(count replayed "$trace")" -gt 0 ] && ! same replayed diagram; }
wait_for "after R the diagram's traces did not change" replayed || true

passed "every input, timing diagram and critical path"
