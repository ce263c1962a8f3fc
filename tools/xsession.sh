# Sourced by the scripts that drive the real program under X: starts a private Xvfb on a
# free display with a small window manager (for title bars and the close box) and stops
# both when the calling script exits.
# shellcheck shell=bash

xsession_start() {
    # Xvfb picks a free display itself and reports it, so parallel runs do not collide.
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1600x900x24}" -nolisten tcp \
        3>"$fifo" >/dev/null 2>&1 &
    XSESSION_XVFB=$!
    local display
    read -r -t 10 display <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":${display}"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.05
    done
    openbox >/dev/null 2>&1 &
    XSESSION_WM=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    XSESSION_RUNTIME=$(mktemp -d)
    export XDG_RUNTIME_DIR=$XSESSION_RUNTIME
    trap xsession_stop EXIT
}

xsession_stop() {
    [ -n "${XSESSION_WM:-}" ] && kill "$XSESSION_WM" 2>/dev/null
    [ -n "${XSESSION_XVFB:-}" ] && kill "$XSESSION_XVFB" 2>/dev/null
    wait 2>/dev/null
    [ -n "${XSESSION_RUNTIME:-}" ] && rm -rf "$XSESSION_RUNTIME"
    return 0
}

# Waits until a visible window with this exact title appears that is not one of the ids
# given after it; prints its id.
xsession_wait_window() {
    local title=$1
    shift
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.05
    done
    echo "no window titled '$title'" >&2
    return 1
}

# Clicks at client-area coordinates of a window.
xsession_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep "${XSESSION_SETTLE:-0.15}"
}
