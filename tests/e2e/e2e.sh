#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program under its own X server the way a person does: clicks the main
# window's buttons, every circuit window's switches, its Close button and its close box,
# Help > About and File > Exit, and after every click decides from the screenshot's pixels
# which LEDs are lit and which switches are pressed.
#   tests/e2e/e2e.sh <path to binmult>
# ImageMagick is called by its full path: a stand-in may come first on PATH.
# Screenshots of a failing run are kept in $E2E_ARTIFACTS (default: tests/e2e-failures
# beside the program) and their place is printed. E2E_WINDOWS="22 42 43" picks the circuit
# windows to drive, E2E_TIMEOUT the seconds a change may take to show (default 10; a
# sanitizer build paints much slower). Every place clicked or judged comes from the
# stored layouts.
set -Eeuo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh" "$1"
# Every check polls the screen, so no click needs a settling pause of its own.
export XSESSION_SETTLE=0

artifacts_root=${E2E_ARTIFACTS:-$(dirname "$binmult")/tests/e2e-failures}
artifacts=""
on_finish() {
    if [ -n "$artifacts" ]; then
        echo "screenshots of the failures: $artifacts"
    fi
}

# Keeps the last screenshot (or the whole screen) under a name that says what was checked.
keep() {
    if [ -z "$artifacts" ]; then
        mkdir -p "$artifacts_root"
        artifacts=$(mktemp -d "$artifacts_root/run-XXXXXX")
    fi
    if [ -s "$work/shot.ppm" ] && [ "${2:-}" != screen ]; then
        /usr/bin/convert "$work/shot.ppm" "$artifacts/$1.png"
    else
        import -window root "$artifacts/$1.png" 2>/dev/null || true
    fi
}

# A step that the rest cannot do without: keep the screen and stop.
fatal() {
    echo "FATAL: $*" >&2
    keep "fatal" screen
    exit 1
}

# --- The windows as designed, read from their layouts, in client-area pixels ----------
# Per window: title, centre of its button in the main window, client size, centre of the
# Close button, the switches as name:x:y:barLeft:barTop:barHeight (x y the centre of the
# click image at rest) and the LEDs as name:left:top:diameter:red,green,blue. A closed
# switch's parts drop by $drop pixels.
drop=$(source_switch_travel)
declare -A W
for key in 22 42 43; do
    layout=binmult$key
    W[$key.title]=$(layout_title "$layout")
    W[$key.button]=$(layout_centre binmult "btBinMult$key")
    W[$key.size]=$(layout_client_size "$layout" | tr ' ' x)
    W[$key.close]=$(layout_centre "$layout" btClose)
    entries=()
    for image in $(layout_controls "$layout" imSwitch); do
        read -r x y < <(layout_centre "$layout" "$image")
        read -r bx by _ bh < <(layout_rect "$layout" "shSwitch${image#imSwitch}a")
        entries+=("${image#imSwitch}:$x:$y:$bx:$by:$bh")
    done
    W[$key.switches]=${entries[*]}
    entries=()
    for led in $(layout_controls "$layout" shLed); do
        read -r x y d _ < <(layout_rect "$layout" "$led")
        read -r r g b < <(layout_colour "$layout" "$led")
        entries+=("${led#shLed}:$x:$y:$d:$r,$g,$b")
    done
    W[$key.leds]=${entries[*]}
done

# Click sequences, each from a freshly opened window; every click is checked. Between
# them: zero (a switch on and off again), single-bit products, the largest product, a few
# in between, and switches opened again on the way.
declare -A ROWS
ROWS[22]="A0 A0|A0 B0|A1 B0|B1 A0|A1 B1|A0 A1 B0 B1|B1 A1 A0|A0 A1 B0 B1 A1"
ROWS[42]="B2 B2|A0 B0|A1 B3|A0 B2 B0|A0 A1 B0 B1 B2 B3|A1 B0 B2|A0 A1 B1 B3 A0|B3 B1 A1 A0 B1"
ROWS[43]="A2 A2|A0 B0|A2 B3|A1 B1 B0|A0 A1 A2 B0 B1 B2 B3|A2 A0 B2 B0|A1 B1 B3 A2|A0 A1 B0 B1 B2 B3 A0 A2"

# --- Reading the screen ----------------------------------------------------------------
# One screenshot of the window, one pass over small patches of it:
#  - an LED: a 12x12 patch at its centre; solid when every pixel has the LED's colour,
#    hatched when the colour is a thin mix (10-60%) over mostly white;
#  - a switch: two pixel columns across its contact bar, between the contacts and beside
#    the stem, from 4 above the bar's resting Top to 4 below its closed place; the bar is
#    up when exactly its resting rows are black, down when exactly the rows $drop lower
#    are.
# Prints one word per LED and switch, in the order of the window's lists: "lit" or
# "dark" for LEDs, "up" or "down" for switches, or "?" with what was seen.
look() {
    local key=$1 wid=$2
    import -window "$wid" "$work/shot.ppm" 2>/dev/null || { : >"$work/shot.ppm"; echo "no-screenshot"; return; }
    local crops=() kinds=() entry name x y d colour
    for entry in ${W[$key.leds]}; do
        IFS=: read -r name x y d colour <<<"$entry"
        crops+=("(" "mpr:shot" -crop "12x12+$((x + d / 2 - 6))+$((y + d / 2 - 6))" ")")
        kinds+=("L:$colour")
    done
    for entry in ${W[$key.switches]}; do
        IFS=: read -r name _ _ x y d <<<"$entry"
        crops+=("(" "mpr:shot" -crop "14x$((d + drop + 8))+$((x + 15))+$((y - 4))" ")")
        kinds+=("S:$d")
    done
    /usr/bin/convert "$work/shot.ppm" -write mpr:shot +delete "${crops[@]}" -depth 8 txt:- |
        awk -v kinds="${kinds[*]}" -v drop="$drop" '
            function close_frame() {
                if (f == 0) return
                split(kind[f], k, ":")
                if (k[1] == "L") {
                    if (n > 0 && col == n) word = "lit"
                    else if (col >= n * 0.10 && col <= n * 0.60 && white >= n * 0.30) word = "dark"
                    else word = sprintf("?colour%d%%,white%d%%", 100 * col / n, 100 * white / n)
                } else {
                    # One character per row, 1 for black, from 4 rows above the resting Top.
                    up = ""; down = ""
                    for (i = 0; i < k[2] + drop + 8; i++) {
                        up = up (i >= 4 && i < 4 + k[2] ? "1" : "0")
                        down = down (i >= 4 + drop && i < 4 + drop + k[2] ? "1" : "0")
                    }
                    a = mask[0]; b = mask[13]
                    if (a == up && b == up) word = "up"
                    else if (a == down && b == down) word = "down"
                    else word = "?" a "/" b
                }
                out = out (out == "" ? "" : " ") word
            }
            BEGIN { nk = split(kinds, kind, " "); f = 0; out = "" }
            /^# ImageMagick/ {
                close_frame(); f++; n = 0; col = 0; white = 0; delete mask
                split(kind[f], k, ":"); split(k[2], want, ",")
                next
            }
            {
                split($1, xy, /[,:]/); x = xy[1] + 0
                rgb = $2; gsub(/[() ]/, "", rgb); split(rgb, c, ",")
                if (kind[f] ~ /^L/) {
                    n++
                    if ((c[1] - want[1])^2 <= 36 && (c[2] - want[2])^2 <= 36 && (c[3] - want[3])^2 <= 36) col++
                    else if (c[1] >= 235 && c[2] >= 235 && c[3] >= 235) white++
                } else if (x == 0 || x == 13) {
                    mask[x] = mask[x] ((c[1] <= 60 && c[2] <= 60 && c[3] <= 60) ? "1" : "0")
                }
            }
            END { close_frame(); if (f != nk) out = out " ?patches" f "/" nk; print out }'
}

# What a person should see with these switches closed: the same words as look().
expect() {
    local key=$1
    shift
    local closed=" $* " entry name
    declare -A value=([A]=0 [B]=0)
    for entry in ${W[$key.switches]}; do
        name=${entry%%:*}
        case $closed in *" $name "*) value[${name:0:1}]=$((value[${name:0:1}] | 1 << ${name:1})) ;; esac
    done
    value[C]=$((value[A] * value[B]))
    local words=()
    for entry in ${W[$key.leds]}; do
        name=${entry%%:*}
        if (((value[${name:0:1}] >> ${name:1}) & 1)); then words+=(lit); else words+=(dark); fi
    done
    for entry in ${W[$key.switches]}; do
        case $closed in *" ${entry%%:*} "*) words+=(down) ;; *) words+=(up) ;; esac
    done
    echo "${words[*]}"
}

# Names of the words look() prints, for the failure message.
names() {
    local key=$1 list=()
    for entry in ${W[$key.leds]}; do list+=("LED${entry%%:*}"); done
    for entry in ${W[$key.switches]}; do list+=("switch${entry%%:*}"); done
    echo "${list[*]}"
}

# Polls the window until it shows what is expected or the time is up; names every
# control that differs.
check() {
    local key=$1 wid=$2 label=$3
    shift 3
    local want seen
    want=$(expect "$key" "$@")
    shows() { seen=$(look "$key" "$wid"); [ "$seen" = "$want" ]; }
    xsession_wait_for "$label to show" shows 2>/dev/null && return 0
    local -a n w s
    read -ra n <<<"$(names "$key")"
    read -ra w <<<"$want"
    read -ra s <<<"$seen"
    local diff=()
    for i in "${!n[@]}"; do
        [ "${w[$i]}" = "${s[$i]:-}" ] || diff+=("${n[$i]}: ${s[$i]:-nothing} (want ${w[$i]})")
    done
    fail "$label with [${*:-none}] closed: ${diff[*]}"
    keep "$label"
}

# --- Driving the program ---------------------------------------------------------------
xsession_start
trap finish EXIT
# The pointer rests in the screen's corner, off every window, between clicks: a tooltip
# it raised over a control would cover the pixels being judged.
park=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1] - 1, d[2] - 1}')
click() { # wid x y
    xsession_click "$@"
    # shellcheck disable=SC2086
    xdotool mousemove $park
}

"$binmult" &
app=$!
main=$(xsession_wait_window "$(layout_title binmult)") || fatal "the main window did not appear"
menu=$(layout_menu_height "$main")
[ "$menu" -gt 0 ] || fatal "the main window has no menu bar above its client area (${menu} pixels)"

# Waits until the main window has painted its buttons, so the first click is not lost to
# a window that is mapped but not yet drawn: the button's face differs from the window's.
button_painted() {
    local x y w h
    read -r x y w h < <(layout_rect binmult btBinMult22)
    import -window "$main" "$work/shot.ppm" 2>/dev/null &&
        [ "$(/usr/bin/convert "$work/shot.ppm" -crop "${w}x${h}+$x+$((y + menu))" -format '%k' info:)" -gt 4 ]
}
xsession_wait_for "the main window's buttons to be painted" button_painted ||
    fatal "the main window's buttons were never painted"

open_window() { # key; sets wid
    local key=$1 size x y
    read -r x y <<<"${W[$key.button]}"
    click "$main" "$x" $((y + menu))
    wid=$(xsession_wait_window "${W[$key.title]}" "$main") ||
        fatal "button ${key:0:1}x${key:1} opened no window titled '${W[$key.title]}'"
    size=$(xsession_size "$wid" | tr ' ' x)
    [ "$size" = "${W[$key.size]}" ] || fail "the ${key:0:1}x${key:1} window is $size, not ${W[$key.size]}"
}

close_window() { # key wid how
    local key=$1 wid=$2 how=$3
    if [ "$how" = button ]; then
        # shellcheck disable=SC2086
        click "$wid" ${W[$key.close]}
    else
        local box
        box=$(xsession_close_box "$wid") || fatal "no close box on the ${key:0:1}x${key:1} window"
        # shellcheck disable=SC2086
        xsession_click_screen $box
    fi
    xsession_wait_gone "$wid" || fatal "the $how did not close the ${key:0:1}x${key:1} window"
}

# Clicks the middle of a switch's image, which has dropped if it is closed.
click_switch() { # key wid name closed...
    local key=$1 wid=$2 name=$3 entry x y
    shift 3
    for entry in ${W[$key.switches]}; do
        [ "${entry%%:*}" = "$name" ] || continue
        IFS=: read -r _ x y _ <<<"$entry"
        case " $* " in *" $name "*) y=$((y + drop)) ;; esac
        click "$wid" "$x" "$y"
        return
    done
    fatal "no switch $name in the ${key:0:1}x${key:1} window"
}

for key in ${E2E_WINDOWS:-22 42 43}; do
    IFS='|' read -ra rows <<<"${ROWS[$key]}"
    for r in "${!rows[@]}"; do
        open_window "$key"
        label="${key:0:1}x${key:1}-row$((r + 1))"
        # Every opening starts with all switches open and all LEDs dark, however the
        # window was left when it closed.
        check "$key" "$wid" "$label-opened"
        closed=()
        step=0
        for name in ${rows[$r]}; do
            click_switch "$key" "$wid" "$name" "${closed[@]}"
            kept=()
            for other in "${closed[@]}"; do [ "$other" = "$name" ] || kept+=("$other"); done
            if [ ${#kept[@]} -eq ${#closed[@]} ]; then closed+=("$name"); else closed=("${kept[@]}"); fi
            step=$((step + 1))
            check "$key" "$wid" "$label-click$step-$name" "${closed[@]}"
        done
        # Alternate the two ways out.
        if ((r % 2 == 0)); then close_window "$key" "$wid" button; else close_window "$key" "$wid" "close box"; fi
    done
    echo "${key:0:1}x${key:1} window: ${#rows[@]} click sequences checked"
done

# Opens a menu of the main window's menu bar; sets popup.
open_menu() { # x name
    xsession_wait_active "$main" || fatal "the main window did not become active again"
    xsession_click "$main" "$1" $((menu / 2))
    popup=$(xsession_wait_menu binmult) || fatal "$2 opened no menu"
}

# Help > About, dismissed with its OK button.
open_menu 72 Help
xsession_click "$popup" 30 12
about=$(xsession_wait_window 'About "Pelmora"' "$main") || fatal "Help > About showed no About box"
# The OK button is the only thing in the box's bottom band that differs from its
# background; click the middle of what differs.
ok=""
find_ok() {
    import -window "$about" "$work/shot.ppm" 2>/dev/null || return 1
    local width height bw bh bx by
    read -r width height < <(identify -format '%w %h\n' "$work/shot.ppm")
    IFS='x+' read -r bw bh bx by < <(/usr/bin/convert "$work/shot.ppm" -crop "${width}x50+0+$((height - 50))" \
        +repage -fuzz 3% -format '%@\n' info:)
    # A button is wider than tall and well short of the box's width.
    [ "$bw" -gt "$bh" ] && [ "$bh" -ge 15 ] && [ "$bw" -lt $((width / 2)) ] || return 1
    ok="$((bx + bw / 2)) $((height - 50 + by + bh / 2))"
}
xsession_wait_for "the About box's OK button" find_ok || fatal "no OK button in the About box"
# shellcheck disable=SC2086
xsession_click "$about" $ok
xsession_wait_gone "$about" || fatal "OK did not close the About box"
echo "About box: shown and dismissed with OK"

# File > Exit ends the program with status 0.
open_menu 22 File
xsession_click "$popup" 30 12
ended() { ! kill -0 "$app" 2>/dev/null; }
# At least a minute: the sanitizer's leak check runs at exit.
E2E_TIMEOUT=$((${E2E_TIMEOUT:-10} > 60 ? ${E2E_TIMEOUT:-10} : 60)) \
    xsession_wait_for "the program to end" ended || fatal "File > Exit did not end the program"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program exited with status $status after File > Exit"
echo "File > Exit: program ended with status $status"

passed end-to-end
