# Helpers for end-to-end tests: the real program on the X display, driven like a person would.
# Source this file from a test script; the script gets the program's path as its first argument.
#
#   velmora_own_install             give the program an install directory of the test's own,
#                                   $VELMORA_INSTALL: the program folder's art, packs and help
#                                   linked in (../support/program_folder_copy.sh), so the projects
#                                   it saves stay in the test; sets InstallPath in
#                                   VELMORA_SETTINGS (call before velmora_start)
#   e2e_window_manager              run a window manager (openbox) on the display for the rest
#                                   of the test, as a desktop has one
#   velmora_start [ARGS...]         start the program in a fresh HOME (settings: VELMORA_SETTINGS);
#                                   a program in a program folder runs from the test's own copy
#                                   of that folder (VELMORA_APP then names the copy)
#   velmora_start_full_screen       start with FullScreen=1 and wait until the window covers the
#                                   display; sets DISPLAY_W DISPLAY_H and the interface's place
#                                   INTERFACE_SCALE INTERFACE_X INTERFACE_Y
#   velmora_wait_window TITLE [s]   wait for the program's window of that title; sets VELMORA_WID
#   velmora_client_size             print the window's client size as "W H"
#   velmora_click X Y [BUTTON]      click at client coordinates of the window
#   velmora_key KEYS...             type keys into the window (xdotool key names)
#   velmora_dialog TITLE [s]        wait for the program's dialog of that title and give it the
#                                   keyboard; sets DIALOG_WID
#   velmora_answer_file TITLE PATH  type PATH into the file dialog of that title and press Enter
#   velmora_answer_box TITLE KEY    press KEY in the message box of that title (Return: its
#                                   default button) and wait for it to close
#   velmora_drag X1 Y1 X2 Y2        press the left button at one point and release it at another
#   velmora_grab FILE.png           grab the window's client area to a PNG
#   velmora_region_mean FILE X Y W H        print the mean colour of a region as "R G B" (0-255)
#   velmora_region_near FILE X Y W H R G B [TOLERANCE]     true when the mean is that colour
#   velmora_expect_region FILE X Y W H R G B [TOLERANCE]   fail unless the mean is that colour
#   velmora_wait_region FILE X Y W H R G B [TOLERANCE] [s] grab to FILE until the region has that
#                                   colour; fail when it has not within the time (5 s)
#   velmora_stop [SECONDS]          end the program with a termination request; fails unless it
#                                   exits in time (10 s) with status 0
#   velmora_wait_exit [SECONDS]     wait for the program to end by itself; fails unless it does
#                                   so in time with status 0
#   e2e_fail MESSAGE                report and end the test with failure
# Every test runs in its own temporary HOME and XDG folders and its own program folder, removed
# at exit: nothing a test does reaches the build's program folder or the user's files.

set -Eeuo pipefail

VELMORA_APP=${VELMORA_APP:-${1:-}}
VELMORA_PID=
VELMORA_WID=
E2E_WM_PID=
E2E_DIR=$(mktemp -d -t velmora-e2e.XXXXXX)
# Screenshots of a failed test are kept here for a look.
E2E_KEEP=${E2E_KEEP:-/tmp/velmora-e2e-shots}

e2e_cleanup() {
    if [ -n "$VELMORA_PID" ] && kill -0 "$VELMORA_PID" 2>/dev/null; then
        kill -KILL "$VELMORA_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_WM_PID" ]; then
        kill -TERM "$E2E_WM_PID" 2>/dev/null || true
        wait "$E2E_WM_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT
# A command that fails outside a check ends the test too: say which one.
trap 'e2e_fail "line $LINENO of $(basename "$0"): \"$BASH_COMMAND\" failed"' ERR

e2e_fail() {
    echo "FAIL: $*" >&2
    # Only while the program runs: import waits for a click when the window is gone.
    if [ -n "$VELMORA_WID" ] && [ -n "$VELMORA_PID" ] && kill -0 "$VELMORA_PID" 2>/dev/null; then
        mkdir -p "$E2E_KEEP"
        local shot
        shot="$E2E_KEEP/$(basename "$0" .sh)-$$.png"
        timeout 10 import -window "$VELMORA_WID" "$shot" 2>/dev/null && echo "screen kept in $shot" >&2
    fi
    exit 1
}

e2e_require_display() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "no X display: run under xvfb-run (scripts/test does)" >&2
        exit 77
    fi
    [ -x "$VELMORA_APP" ] || e2e_fail "program not built: $VELMORA_APP"
}

e2e_window_manager() {
    e2e_require_display
    command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/install-deps installs it)"
    # Its own configuration folder, so nothing of the user's is read or written.
    XDG_CONFIG_HOME="$E2E_DIR/wm-config" openbox --sm-disable >"$E2E_DIR/wm.log" 2>&1 &
    E2E_WM_PID=$!
    # Running once it names itself on the root window.
    local tries=100 check
    while [ "$tries" -gt 0 ]; do
        kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "the window manager ended: $(cat "$E2E_DIR/wm.log")"
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox; then
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    e2e_fail "the window manager did not start: $(cat "$E2E_DIR/wm.log")"
}

# The program's folder is its install directory when no settings name another, so a program
# started in place would keep the test's projects, pictures and caches in the build's program
# folder. A program folder (art beside the program) is copied once into the test's folder.
E2E_FOLDER_COPY="$(dirname "${BASH_SOURCE[0]}")/../support/program_folder_copy.sh"
e2e_own_program_folder() {
    local from
    from=$(dirname "$VELMORA_APP")
    [ -d "$from/GameArt" ] && [ "$from" != "$E2E_DIR/app" ] || return 0
    bash "$E2E_FOLDER_COPY" "$from" "$E2E_DIR/app"
    VELMORA_APP="$E2E_DIR/app/$(basename "$VELMORA_APP")"
}

velmora_own_install() {
    VELMORA_INSTALL="$E2E_DIR/install"
    bash "$E2E_FOLDER_COPY" --data-only "$(dirname "$VELMORA_APP")" "$VELMORA_INSTALL"
    VELMORA_SETTINGS="InstallPath=$VELMORA_INSTALL${VELMORA_SETTINGS:+
$VELMORA_SETTINGS}"
}

velmora_start() {
    e2e_require_display
    e2e_own_program_folder
    export HOME="$E2E_DIR/home"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    if [ -n "${VELMORA_SETTINGS:-}" ]; then
        mkdir -p "$XDG_CONFIG_HOME/velmora"
        printf '[General]\n%s\n' "$VELMORA_SETTINGS" > "$XDG_CONFIG_HOME/velmora/settings.ini"
    fi
    QT_QPA_PLATFORM=xcb "$VELMORA_APP" "$@" >"$E2E_DIR/stdout" 2>"$E2E_DIR/stderr" &
    VELMORA_PID=$!
}

velmora_start_full_screen() {
    VELMORA_SETTINGS="FullScreen=1"
    velmora_start
    velmora_wait_window "Velmora 2.15"
    local display
    display=$(xdotool getdisplaygeometry)
    # The window manager-less display may take a moment to apply the full-screen size.
    for _ in $(seq 50); do
        [ "$(velmora_client_size)" = "$display" ] && break
        sleep 0.1
    done
    [ "$(velmora_client_size)" = "$display" ] || e2e_fail "window is $(velmora_client_size), display is $display"
    read -r DISPLAY_W DISPLAY_H <<<"$display"
    # The 800 x 600 interface scaled uniformly and centred: its scale and the bars' widths.
    read -r INTERFACE_SCALE INTERFACE_X INTERFACE_Y <<<"$(awk -v w="$DISPLAY_W" -v h="$DISPLAY_H" 'BEGIN {
        s = (w / 800 < h / 600) ? w / 800 : h / 600
        printf "%f %d %d\n", s, (w - int(800 * s)) / 2, (h - int(600 * s)) / 2 }')"
}

velmora_settings_file() { echo "$XDG_CONFIG_HOME/velmora/settings.ini"; }

velmora_wait_window() {
    local title=$1 seconds=${2:-20} tries
    tries=$((seconds * 10))
    VELMORA_WID=
    while [ "$tries" -gt 0 ]; do
        kill -0 "$VELMORA_PID" 2>/dev/null || e2e_fail "the program ended early: $(cat "$E2E_DIR/stderr")"
        VELMORA_WID=$(xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$VELMORA_WID" ] && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    e2e_fail "no window titled \"$title\" within ${seconds}s"
}

velmora_client_size() {
    xwininfo -id "$VELMORA_WID" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}'
}

velmora_click() {
    local x=$1 y=$2 button=${3:-1}
    # No --sync: it never returns when the pointer is already there. One connection keeps the
    # move and the click in order.
    xdotool mousemove --window "$VELMORA_WID" "$x" "$y" click "$button"
}

velmora_key() {
    xdotool key --window "$VELMORA_WID" "$@"
}

velmora_dialog() {
    local title=$1 seconds=${2:-20} tries
    tries=$((seconds * 10))
    DIALOG_WID=
    while [ "$tries" -gt 0 ]; do
        DIALOG_WID=$(xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$DIALOG_WID" ]; then
            # A window just mapped may refuse the focus for a moment: try again briefly.
            local focus
            for focus in $(seq 20); do
                xdotool windowfocus "$DIALOG_WID" 2>/dev/null && break
                sleep 0.1
            done
            sleep 0.3
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    e2e_fail "no dialog titled \"$title\" within ${seconds}s"
}

velmora_answer_file() {
    velmora_dialog "$1"
    # The file name field has the keyboard when the dialog opens.
    xdotool type --delay 20 "$2"
    xdotool key Return
    local tries=100
    while xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name "^$1\$" >/dev/null 2>&1; do
        [ "$tries" -gt 0 ] || e2e_fail "the dialog \"$1\" did not close"
        sleep 0.1
        tries=$((tries - 1))
    done
}

# Answers the message box of that title with a key ("Return" for its default button) and waits
# for it to close.
velmora_answer_box() {
    velmora_dialog "$1"
    xdotool key "$2"
    local tries=100
    while xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name "^$1\$" >/dev/null 2>&1; do
        [ "$tries" -gt 0 ] || e2e_fail "the box \"$1\" did not close"
        sleep 0.1
        tries=$((tries - 1))
    done
}

velmora_drag() {
    xdotool mousemove --window "$VELMORA_WID" "$1" "$2" mousedown 1
    sleep 0.2
    xdotool mousemove --window "$VELMORA_WID" "$3" "$4"
    sleep 0.2
    xdotool mouseup 1
}

velmora_grab() {
    import -window "$VELMORA_WID" "$1"
}

velmora_region_mean() {
    local file=$1 x=$2 y=$3 w=$4 h=$5
    convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -format \
        '%[fx:int(255*mean.r+0.5)] %[fx:int(255*mean.g+0.5)] %[fx:int(255*mean.b+0.5)]\n' info:
}

velmora_region_near() {
    local file=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tolerance=${9:-8} mr mg mb d
    read -r mr mg mb <<<"$(velmora_region_mean "$file" "$x" "$y" "$w" "$h")"
    for d in $((mr - r)) $((mg - g)) $((mb - b)); do
        [ "${d#-}" -le "$tolerance" ] || return 1
    done
}

velmora_expect_region() {
    velmora_region_near "$@" ||
        e2e_fail "region ${4}x${5}+${2}+${3} of $(basename "$1") has mean $(velmora_region_mean "$1" "$2" "$3" "$4" "$5"), expected $6 $7 $8"
}

velmora_wait_region() {
    local file=$1 seconds=${10:-5} tries
    tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        velmora_grab "$file"
        velmora_region_near "${@:1:9}" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    velmora_expect_region "${@:1:9}"
}

velmora_stop() {
    kill -TERM "$VELMORA_PID"
    velmora_wait_exit "${1:-10}"
}

velmora_wait_exit() {
    local seconds=${1:-10} tries status=0
    tries=$((seconds * 10))
    while kill -0 "$VELMORA_PID" 2>/dev/null; do
        [ "$tries" -gt 0 ] || e2e_fail "the program did not end within ${seconds}s"
        sleep 0.1
        tries=$((tries - 1))
    done
    wait "$VELMORA_PID" || status=$?
    VELMORA_PID=
    [ "$status" -eq 0 ] || e2e_fail "the program exited with status $status: $(cat "$E2E_DIR/stderr")"
}
