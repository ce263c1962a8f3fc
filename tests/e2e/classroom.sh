#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program under X with a window manager, handled as in a classroom: sets 7 x 15
# in the 4x3 window, drags the window by its title bar and opens and closes the window
# manager's window menu, and checks from screenshots that the switches and LEDs stay as
# they were; then activates another X client and comes back, which must reset them.
# Under a dark desktop scheme (qt6ct) the window must not change by a pixel; on a
# 1366x768 screen it must open whole, scaled, take clicks where drawn, go full screen
# with F11 and zoom out with Ctrl+minus.
#   tests/e2e/classroom.sh <path to binmult>
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh" "$1"
export XSESSION_SETTLE=0.2
other=""

on_finish() { # status
    if [ -n "$other" ]; then
        kill "$other" 2>/dev/null && wait "$other" 2>/dev/null || true
    fi
    if [ "$1" -ne 0 ] || [ "$failures" -gt 0 ]; then
        mkdir -p "$(dirname "$binmult")/tests/e2e-failures"
        cp "$work"/*.png "$(dirname "$binmult")/tests/e2e-failures/" 2>/dev/null || true
    fi
}

# "name left top width height" of the 4x3 window's controls whose names start so.
controls() { # prefix [name suffix]
    for name in $(layout_controls binmult43 "$1"); do
        case $name in *"${2:-}") echo "$name $(layout_rect binmult43 "$name")" ;; esac
    done
}

# The LEDs and switch bars of the 4x3 window, from its layout.
mapfile -t leds < <(controls shLed)
mapfile -t bars < <(controls shSwitch a)

# One screenshot; prints "name:lit|dark" per LED and "name:down|up" per switch bar. An LED
# is lit when a 6x6 patch at its centre holds no white (its hatching leaves white gaps);
# a bar is down when the row 2 below its closed Top is black and the one at rest is not.
look() {
    import -window "$1" "$work/shot.ppm" 2>/dev/null || { echo "no-screenshot"; return; }
    local crops=() names=()
    for entry in "${leds[@]}"; do
        read -r name x y w h <<<"$entry"
        crops+=("(" mpr:shot -crop "6x6+$((x + w / 2 - 3))+$((y + h / 2 - 3))" -fx 'min(r,min(g,b))' -format '%[fx:maxima>0.97?1:0]\n' -write info:- ")")
        names+=("${name#shLed}")
    done
    for entry in "${bars[@]}"; do
        read -r name x y w h <<<"$entry"
        for dy in 2 12; do
            crops+=("(" mpr:shot -crop "1x1+$((x + 4))+$((y + dy))" -format '%[fx:maxima.r<0.2?1:0]\n' -write info:- ")")
        done
        names+=("${name:8:2}")
    done
    /usr/bin/convert "$work/shot.ppm" -write mpr:shot +delete "${crops[@]}" null: 2>/dev/null |
        awk -v names="${names[*]}" -v nleds="${#leds[@]}" '
            BEGIN { split(names, n, " ") }
            { v[NR] = $1 }
            END {
                for (i = 1; i <= nleds; i++) printf "%s:%s ", n[i], (v[i] == 1 ? "dark" : "lit")
                for (j = 0; nleds + 2 * j + 2 <= NR; j++) {
                    rest = v[nleds + 2 * j + 1]; closed = v[nleds + 2 * j + 2]
                    printf "%s:%s ", n[nleds + j + 1], (closed && !rest ? "down" : (rest && !closed ? "up" : "?"))
                }
                print ""
            }'
}

# What the 4x3 window shows with A and B set, in look's words.
expect() { # a b
    local a=$1 b=$2 words=() name
    declare -A v=([A]=$a [B]=$b [C]=$((a * b)))
    for entry in "${leds[@]}"; do
        name=${entry%% *}; name=${name#shLed}
        if (((v[${name:0:1}] >> ${name:1}) & 1)); then words+=("$name:lit"); else words+=("$name:dark"); fi
    done
    for entry in "${bars[@]}"; do
        name=${entry%% *}; name=${name:8:2}
        if (((v[${name:0:1}] >> ${name:1}) & 1)); then words+=("$name:down"); else words+=("$name:up"); fi
    done
    echo "${words[*]} "
}

# Polls until the window shows a b, or fails naming what differs.
check() { # label a b
    local want seen
    want=$(expect "$2" "$3")
    shows() { seen=$(look "$wid"); [ "$seen" = "$want" ]; }
    if xsession_wait_for "$1 to show $2 x $3" shows 2>/dev/null; then
        echo "$1: shows $2 x $3"
        return 0
    fi
    fail "$1: want $2 x $3 [$want], seen [$seen]"
    cp "$work/shot.ppm" "$work/$1.png" 2>/dev/null || true
    /usr/bin/convert "$work/shot.ppm" "$work/$1.png" 2>/dev/null || true
}

frame_extents() { # wid: left right top bottom
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= *//; s/,//g'
}

# Client's top-left corner on the screen.
origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

xsession_start
trap finish EXIT

# Opens the 4x3 window from the main window's button; sets main and wid.
open_4x3() {
    main=$(xsession_wait_window "Binary multipliers")
    local menu x y
    menu=$(layout_menu_height "$main")
    read -r x y < <(layout_centre binmult btBinMult43)
    sleep 1
    xsession_click "$main" "$x" $((y + menu))
    wid=$(xsession_wait_window "Binary multiplication" "$main")
    xsession_wait_active "$wid"
}

"$binmult" &
app=$!
open_4x3
check opened 0 0
# The window as it first shows, for comparing with a dark desktop's below.
cp "$work/shot.ppm" "$work/light.ppm"

# 7 x 15: every switch once.
for entry in "${bars[@]}"; do
    name=${entry%% *}
    read -r x y < <(layout_centre binmult43 "imSwitch${name:8:2}")
    xdotool mousemove --window "$wid" "$x" "$y" click 1
    sleep 0.1
done
xdotool mousemove 0 0
check set 7 15

# Dragging by the title bar, the way a mouse does it.
read -r _ _ top _ < <(frame_extents "$wid")
read -r x0 y0 < <(origin "$wid")
title_x=$((x0 + 300)) title_y=$((y0 - top / 2))
xdotool mousemove "$title_x" "$title_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((title_x + 2 * step)) $((title_y + 2 * step))
    sleep 0.05
done
sleep 0.6   # longer than Qt waits for the focus to come back after it left
xdotool mouseup 1
sleep 0.5
read -r x1 y1 < <(origin "$wid")
[ "$x1 $y1" != "$x0 $y0" ] || fail "the drag did not move the window (still at $x0 $y0)"
xdotool mousemove 0 0
check dragged 7 15

# The window manager's window menu, opened on the title bar and closed with Escape.
read -r x0 y0 < <(origin "$wid")
xdotool mousemove $((x0 + 300)) $((y0 - top / 2)) click 3
sleep 1
xdotool key Escape
sleep 0.5
xdotool mousemove 0 0
check window-menu 7 15

# Another X client takes the focus, then the window again: a return from another program.
xmessage -geometry +0+0 "another program" &
other=$!
other_wid=""
other_shown() { other_wid=$(xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null | head -1) && [ -n "$other_wid" ]; }
xsession_wait_for "xmessage to appear" other_shown || { fail "xmessage did not appear"; exit 1; }
xdotool windowactivate "$other_wid"
xsession_wait_active "$other_wid"
sleep 0.5
xdotool windowactivate "$wid"
xsession_wait_active "$wid"
check returned 0 0

kill "$app" "$other" 2>/dev/null || true
wait "$app" "$other" 2>/dev/null || true
app="" other=""

# A dark desktop scheme (qt6ct's "darker", Fusion): not a pixel of the window changes.
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
QT_QPA_PLATFORMTHEME=qt6ct "$binmult" &
app=$!
open_4x3
check dark-opened 0 0
if ! /usr/bin/compare -metric AE "$work/light.ppm" "$work/shot.ppm" "$work/dark-difference.png" 2>"$work/ae" ||
    [ "$(cat "$work/ae")" != 0 ]; then
    fail "under a dark desktop scheme $(cat "$work/ae") pixels of the 4x3 window differ"
else
    echo "dark desktop scheme: the 4x3 window is pixel for pixel the same"
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""

# A 1366x768 laptop: the 4x3 window opens whole and scaled, its frame on the screen; a
# click on a scaled switch lights its LED; F11 fills the screen; Ctrl+minus zooms out.
xsession_stop
XSESSION_SCREEN=1366x768x24 xsession_start
trap finish EXIT
"$binmult" &
app=$!
open_4x3
read -r left right top bottom < <(frame_extents "$wid")
read -r x0 y0 < <(origin "$wid")
read -r width height < <(xsession_size "$wid")
if [ $((x0 - left)) -lt 0 ] || [ $((y0 - top)) -lt 0 ] ||
    [ $((x0 + width + right)) -gt 1366 ] || [ $((y0 + height + bottom)) -gt 768 ]; then
    fail "the 4x3 window's frame is off the 1366x768 screen: ${width}x${height} at $x0,$y0"
fi
read -r designed_width designed_height < <(layout_client_size binmult43)
[ "$width" -lt "$designed_width" ] || fail "the 4x3 window is ${width} wide on a 1366-pixel screen"
# Scaled in both directions alike.
uniform=$((height * designed_width / width))
[ "$uniform" -ge $((designed_height - 2)) ] && [ "$uniform" -le $((designed_height + 2)) ] ||
    fail "the 4x3 window is ${width}x${height}, not ${designed_width}x${designed_height} scaled uniformly"
read -r x y < <(layout_centre binmult43 imSwitchA0)
xdotool mousemove --window "$wid" $((x * width / designed_width)) $((y * width / designed_width)) click 1
xdotool mousemove 0 0
read -r x y < <(layout_centre binmult43 shLedA0)
led_lit() {
    import -window "$wid" "$work/shot.ppm" 2>/dev/null &&
        [ "$(/usr/bin/convert "$work/shot.ppm" -crop "4x4+$((x * width / designed_width - 2))+$((y * width / designed_width - 2))" \
            -fx 'min(r,min(g,b))' -format '%[fx:maxima>0.97?0:1]' info:)" = 1 ]
}
xsession_wait_for "LED A0 to light" led_lit 2>/dev/null && echo "1366x768: the 4x3 window fits, ${width}x${height}, and its scaled switch A0 lights LED A0" ||
    fail "clicking the scaled switch A0 did not light LED A0"
xdotool key --window "$wid" F11
full_screen() { size=$(xsession_size "$wid" | tr ' ' x); [ "$size" = 1366x768 ]; }
xsession_wait_for "the window to fill the screen" full_screen 2>/dev/null && echo "F11: full screen" || fail "F11 left the window at $size, not full screen"
xdotool key --window "$wid" F11
sleep 0.5
xdotool key --window "$wid" ctrl+minus
zoomed_out() { read -r smaller _ < <(xsession_size "$wid"); [ "$smaller" -lt "$width" ]; }
xsession_wait_for "the window to zoom out" zoomed_out 2>/dev/null && echo "Ctrl+minus: ${smaller} wide" || fail "Ctrl+minus left the window ${smaller} wide"

passed classroom
