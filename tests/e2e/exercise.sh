#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# An exercise in the real program under its own X server, the 4x3 window judged from
# screenshots; the set comes from a file on the command line, 7 x 15 = 105 = 1101001:
#  - E sets the switches: every input LED lit, every product LED a grey ring, the
#    product's number edits empty;
#  - a click on a product LED fills it pale red (predicted lit);
#  - Enter marks each product bit with a green tick (right) or a red cross (wrong), as
#    plain arithmetic says for the bits clicked, and shows the product's numbers;
#  - once the replay is over, Escape ends the set with the summary.
# With EXERCISE_FIGURES set, the picture of the marks lands there (tools/screenshots.sh).
#   tests/e2e/exercise.sh <path to binmult>
set -Eeuo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh" "$1"
export XSESSION_SETTLE=0

geometry() { layout_rect binmult43 "$1"; }
shoot() { import -window "$wid" "$work/$1.png" 2>/dev/null; }
# How many pixels of a colour (hex, as ImageMagick writes it) lie in a control's place,
# grown by a few pixels for the ring drawn round an LED.
count() { # shot control colour
    local x y w h
    read -r x y w h < <(geometry "$2")
    /usr/bin/convert "$work/$1.png" -crop "$((w + 8))x$((h + 8))+$((x - 4))+$((y - 4))" +repage \
        -depth 8 txt:- | grep -ci "#$3" || true
}
# Whether an LED is lit: a 12x12 patch at its centre all in its designed colour.
lit() { # shot led
    local x y w h colour
    read -r x y w h < <(geometry "$2")
    colour=$(layout_colour binmult43 "$2" | awk '{printf "%02X%02X%02X", $1, $2, $3}')
    [ "$(/usr/bin/convert "$work/$1.png" -crop "12x12+$((x + w / 2 - 6))+$((y + h / 2 - 6))" +repage \
        -depth 8 txt:- | grep -ci "#$colour")" -eq 144 ]
}
# How many dark pixels (text) lie inside an edit, its frame left out.
ink() { # shot control
    local x y w h
    read -r x y w h < <(geometry "$2")
    /usr/bin/convert "$work/$1.png" -crop "$((w - 8))x$((h - 8))+$((x + 4))+$((y + 4))" +repage \
        -colorspace gray -threshold 50% -depth 8 txt:- | grep -c "#000000" || true
}
wait_for() { # description command...
    local description=$1
    shift
    xsession_wait_for "$description" "$@" 2>/dev/null ||
        { fail "$description (after ${E2E_TIMEOUT:-10} s)"; return 1; }
}
figure() { # shot name
    if [ -n "${EXERCISE_FIGURES:-}" ]; then cp "$work/$1.png" "$EXERCISE_FIGURES/$2.png"; fi
}

a=7 b=15
product=$((a * b))
echo "product $a $b" >"$work/set.txt"
# Predicted lit: C0, C3 and C5 rightly, C1 wrongly; C6, lit, left unpredicted.
clicked=(0 1 3 5)

# Wide enough for the window and its caption beside it at the designed scale.
XSESSION_SCREEN=${XSESSION_SCREEN:-1920x1080x24} xsession_start
trap finish EXIT
park=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1] - 1, d[2] - 1}')
"$binmult" --exercises "$work/set.txt" &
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

xdotool key --window "$wid" e
rings() { shoot hidden && [ "$(count hidden shLedC6 808080)" -gt 0 ]; }
wait_for "E drew no grey ring over the product LEDs" rings || true
sleep 0.3
shoot hidden
for led in A0 A1 A2 B0 B1 B2 B3; do
    lit hidden "shLed$led" || fail "input LED $led is not lit for $a x $b"
done
for bit in 0 1 2 3 4 5 6; do
    [ "$(count hidden "shLedC$bit" 808080)" -gt 0 ] || fail "product LED C$bit shows no grey ring"
    ! lit hidden "shLedC$bit" || fail "product LED C$bit shows lit while hidden"
done
for edit in edResultBin edResultHex edResultDec; do
    [ "$(ink hidden $edit)" -eq 0 ] || fail "$edit shows the product while hidden"
done
[ "$(ink hidden edMultiplierDec)" -gt 0 ] || fail "the multiplier's number is not shown"

for bit in "${clicked[@]}"; do
    read -r x y < <(layout_centre binmult43 "shLedC$bit")
    xsession_click "$wid" "$x" "$y"
done
# shellcheck disable=SC2086
xdotool mousemove $park
sleep 0.3
shoot predicted
for bit in "${clicked[@]}"; do
    [ "$(count predicted "shLedC$bit" FFAAAA)" -gt 20 ] || fail "C$bit, clicked, is not pale red"
done
[ "$(count predicted shLedC6 FFAAAA)" -eq 0 ] || fail "C6, not clicked, is pale red"

xdotool key --window "$wid" Return
marked() { shoot marked && [ "$(count marked shLedC0 008C00)" -gt 0 ]; }
wait_for "Enter drew no mark on C0" marked || true
# The marks stand over the replay: judged once it is over.
sleep 5
shoot marked
for bit in 0 1 2 3 4 5 6; do
    predicted=0
    for c in "${clicked[@]}"; do [ "$c" = "$bit" ] && predicted=1; done
    if [ "$predicted" = $(((product >> bit) & 1)) ]; then mark=008C00 other=D20000 word=right; else
        mark=D20000 other=008C00 word=wrong; fi
    [ "$(count marked "shLedC$bit" $mark)" -gt 5 ] || fail "C$bit is not marked $word"
    [ "$(count marked "shLedC$bit" $other)" -eq 0 ] || fail "C$bit carries the other mark too"
done
for edit in edResultBin edResultHex edResultDec; do
    [ "$(ink marked $edit)" -gt 0 ] || fail "$edit does not show the product after Enter"
done
figure marked exercise-marks

# The replay is over by now: Escape ends the set.
xdotool key --window "$wid" Escape
summary=$(xsession_wait_window "Exercises done" "$main" "$wid") || fail "Escape showed no summary"
if [ -n "${summary:-}" ]; then
    sleep 0.5
    import -window "$summary" "$work/summary.png" 2>/dev/null
    colours=$(/usr/bin/convert "$work/summary.png" -format %k info:)
    [ "$colours" -gt 2 ] || fail "the summary is blank"
fi

passed "exercise"
