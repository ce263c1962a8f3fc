# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the real program under X: starts a private Xvfb on a
# free display with a small window manager (for title bars and the close box) and stops
# both when the calling script exits. Every wait gives up after E2E_TIMEOUT seconds
# (default 10), which a sanitizer build, painting much slower, raises.
# shellcheck shell=bash

# Runs a command every 50 ms until it succeeds, for at most E2E_TIMEOUT seconds; then says
# what never happened. What the command prints on its successful run passes through.
xsession_wait_for() { # what command...
    local what=$1 limit=${E2E_TIMEOUT:-10}
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "gave up after ${limit} s waiting for $what" >&2
            return 1
        fi
        sleep 0.05
    done
}

xsession_start() {
    # Xvfb picks a free display itself and reports it, so parallel runs do not collide;
    # -noreset keeps it from resetting when the probe below disconnects, which would
    # make a window manager connecting at that moment fail.
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 "${XSESSION_SCREEN:-1600x900x24}" -nolisten tcp \
        3>"$fifo" >/dev/null 2>&1 &
    XSESSION_XVFB=$!
    local display
    read -r -t "${E2E_TIMEOUT:-10}" display <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":${display}"
    xsession_wait_for "the X server" xsession_quiet xdpyinfo || return 1
    # XSESSION_NO_WM=1 leaves top-level windows as children of the root, unframed.
    if [ -z "${XSESSION_NO_WM:-}" ]; then
        openbox >/dev/null 2>&1 &
        XSESSION_WM=$!
        xsession_wait_for "the window manager" xsession_has_wm || return 1
    fi
    XSESSION_RUNTIME=$(mktemp -d)
    export XDG_RUNTIME_DIR=$XSESSION_RUNTIME
    trap xsession_stop EXIT
}

xsession_quiet() { "$@" >/dev/null 2>&1; }
xsession_has_wm() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

xsession_stop() {
    [ -n "${XSESSION_WM:-}" ] && { kill "$XSESSION_WM" 2>/dev/null || true; }
    [ -n "${XSESSION_XVFB:-}" ] && { kill "$XSESSION_XVFB" 2>/dev/null || true; }
    wait 2>/dev/null
    [ -n "${XSESSION_RUNTIME:-}" ] && rm -rf "$XSESSION_RUNTIME"
    return 0
}

# Waits until a visible window with this exact title appears that is not one of the ids
# given after it; prints its id.
xsession_window_shown() { # title ids...
    local title=$1 id
    shift
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
        case " $* " in *" $id "*) continue ;; esac
        # Tooltips and menus carry the application's title too.
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -q -E '_NET_WM_WINDOW_TYPE_(NORMAL|DIALOG)' || continue
        echo "$id"
        return 0
    done
    return 1
}
xsession_wait_window() {
    xsession_wait_for "a window titled '$1'" xsession_window_shown "$@" && return 0
    echo "shown now:" >&2
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "  $id $(xprop -id "$id" WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null | tr '\n' ' ')" >&2
    done
    return 1
}

# Clicks at client-area coordinates of a window.
xsession_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep "${XSESSION_SETTLE:-0.15}"
}

# Waits until a menu of this WM_CLASS pops up; prints its id. Menus carry no title to
# wait for, and a tooltip of the same class is no menu.
xsession_menu_shown() { # class
    local id
    for id in $(xdotool search --onlyvisible --class "^$1\$" 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' || continue
        echo "$id"
        return 0
    done
    return 1
}
xsession_wait_menu() {
    xsession_wait_for "a menu of class '$1'" xsession_menu_shown "$1"
}

# Waits until the window manager has made this window the active one; after a dialog
# closes, clicks that come before that may go nowhere.
xsession_is_active() { # id
    [ "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{print $NF}')" = "$(printf '0x%x' "$1")" ]
}
xsession_wait_active() {
    xsession_wait_for "window $1 to become active" xsession_is_active "$1"
}

# Waits until a window is no longer shown (closed, hidden or destroyed).
xsession_is_gone() { # id
    [[ $(xwininfo -id "$1" 2>/dev/null) != *'Map State: IsViewable'* ]]
}
xsession_wait_gone() {
    xsession_wait_for "window $1 to go" xsession_is_gone "$1"
}

# "width height" of a window's client area.
xsession_size() { # id
    xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

# Prints the screen coordinates of the centre of a window's close box. The window manager
# draws its title-bar buttons as small square windows above the client in the frame; the
# close box is the rightmost one shown, in the right half (the window icon sits left).
xsession_close_box() {
    local frame info top middle
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    # Without an id xwininfo would wait for a click on the screen.
    [ -n "$frame" ] || { echo "window $1 has no frame" >&2; return 1; }
    info=$(xwininfo -id "$1")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    middle=$(awk '/Absolute upper-left X/ {x = $4} /Width:/ {w = $2} END {print x + w / 2}' <<<"$info")
    local best=-1 centre=""
    while read -r id w h x y; do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        if [ "$x" -gt "$best" ]; then best=$x centre="$((x + w / 2)) $((y + h / 2))"; fi
    done < <(xwininfo -tree -id "$frame" |
        sed -nE 's/^ *(0x[0-9a-f]+) .* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2 \3 \4 \5/p' |
        awk -v top="$top" -v middle="$middle" \
            '$2 == $3 && $2 >= 8 && $2 <= 32 && $5 + $3 <= top && $4 > middle')
    if [ -z "$centre" ]; then
        echo "no close box on window $1" >&2
        return 1
    fi
    echo "$centre"
}

# Clicks at screen coordinates.
xsession_click_screen() {
    xdotool mousemove "$1" "$2" click 1
    sleep "${XSESSION_SETTLE:-0.15}"
}

# Runs a command on a private session bus, with every process of the run tagged, also
# those the buses start and leave to init, so the end can find and stop exactly these.
# On success prints the lines of the log that match the pattern; on failure the whole log.
#   xsession_run_on_bus <log> <pattern> <command...>
xsession_run_on_bus() {
    local log=$1 pattern=$2 status=0 leftover environ
    shift 2
    local tag="BINMULT_BUS_RUN=$XSESSION_RUNTIME"
    env "$tag" dbus-run-session -- "$@" >"$log" 2>&1 || status=$?
    # The launcher and the registry leave once their buses close; give them a moment.
    # shellcheck disable=SC2317 # run by xsession_wait_for
    none_left() {
        leftover=""
        for environ in /proc/[0-9]*/environ; do
            grep -qzxF -- "$tag" "$environ" 2>/dev/null && leftover+=" ${environ//[^0-9]/}"
        done
        [ -z "$leftover" ]
    }
    xsession_wait_for "the run's processes to end" none_left 2>/dev/null || true
    if [ -n "$leftover" ]; then
        echo "stopping processes still running:$leftover" >&2
        # shellcheck disable=SC2086
        kill $leftover 2>/dev/null || true
    fi
    if [ "$status" -eq 0 ]; then
        grep -E "$pattern" "$log" || true
    elif [ -s "$log" ]; then
        echo "--- output of the run, the program and the buses:" >&2
        cat "$log" >&2
    fi
    return "$status"
}
