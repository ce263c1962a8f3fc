# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that click the real program: reads the designed places, sizes,
# colours and titles from the stored layouts (src/frame/windows/<layout>.ui), so no script retypes
# them. <layout> is a file name without ".ui": binmult, binmult22, binmult42, binmult43.
# shellcheck shell=bash

LAYOUT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../src/frame/windows" && pwd)

# One XPath string value of a layout; fails when it is empty.
layout_query() { # layout xpath
    local value
    value=$(xmllint --xpath "$2" "$LAYOUT_DIR/$1.ui" 2>/dev/null) || true
    if [ -z "$value" ] || [ "${value// /}" = "" ]; then
        echo "layout $1 has nothing for $2" >&2
        return 1
    fi
    echo "$value"
}

# "left top width height" of a control in its window's client area.
layout_rect() { # layout control
    local rect="//widget[@name='$2']/property[@name='geometry']/rect"
    layout_query "$1" "concat($rect/x, ' ', $rect/y, ' ', $rect/width, ' ', $rect/height)"
}

# "x y" of a control's centre, where a click on it lands.
layout_centre() { # layout control
    local x y w h
    read -r x y w h < <(layout_rect "$@") || return 1
    echo "$((x + w / 2)) $((y + h / 2))"
}

# "red green blue" of a shape's brush.
layout_colour() { # layout control
    local color="//widget[@name='$2']/property[@name='brushColor']/color"
    layout_query "$1" "concat($color/red, ' ', $color/green, ' ', $color/blue)"
}

# The names of the controls whose name starts with prefix, in the layout's order.
layout_controls() { # layout prefix
    layout_query "$1" "//widget[starts-with(@name, '$2')]/@name" |
        sed -nE 's/^ *name="([^"]*)"$/\1/p'
}

# The window's title.
layout_title() { # layout
    layout_query "$1" "string(/ui/widget/property[@name='windowTitle']/string)"
}

# "width height" of the window's client area: the stored client size where the layout
# keeps one apart from the frame (the main window, below its menu bar), else its geometry.
layout_client_size() { # layout
    local size="/ui/widget/property[@name='clientSize']/size"
    layout_query "$1" "concat($size/width, ' ', $size/height)" 2>/dev/null ||
        layout_query "$1" "concat(/ui/widget/property[@name='geometry']/rect/width, ' ',
                                  /ui/widget/property[@name='geometry']/rect/height)"
}

# The height of the shown main window's menu bar, which the layout's client area starts
# below: a main-window control's place from layout_centre lies that much lower.
layout_menu_height() { # window id
    local height client
    height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    read -r _ client < <(layout_client_size binmult)
    echo $((height - client))
}

# Two figures the layouts do not hold, read from the sources that define them.
SOURCE_DIR=$(cd "$LAYOUT_DIR/../../.." && pwd)

# How many pixels a closed switch's moving parts drop onto its contacts: SwitchTravel in
# panel/switchpanel.h.
source_switch_travel() {
    local value
    value=$(sed -nE 's/^inline constexpr int SwitchTravel = ([0-9]+);.*/\1/p' \
        "$SOURCE_DIR/src/drawing/panel/switchpanel.h")
    if [ -z "$value" ]; then
        echo "no SwitchTravel in panel/switchpanel.h" >&2
        return 1
    fi
    echo "$value"
}

# "red,green,blue" of a wire at 1 in the levels view: the three numbers that
# LevelsView::levelColor() in signalview/levelsview.cpp returns, hexadecimal or decimal.
source_level_colour() {
    local numbers r g b
    numbers=$(sed -n '/^QColor LevelsView::levelColor()/,/^}/{/return/p}' \
        "$SOURCE_DIR/src/drawing/signalview/levelsview.cpp" | grep -oE '0[xX][0-9a-fA-F]+|[0-9]+' | tr '\n' ' ')
    read -r r g b _ <<<"$numbers"
    if [ -z "$b" ]; then
        echo "no colour returned by LevelsView::levelColor() in signalview/levelsview.cpp" >&2
        return 1
    fi
    echo "$((r)),$((g)),$((b))"
}
