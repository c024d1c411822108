#!/usr/bin/env bash
# Started where there is no display, the program says so in one line on standard error,
# pointing at the command-line tool, and exits with status 1 (Qt alone would abort): with no
# display named (unset, or set but empty, as Qt counts it) and with a named display that
# nothing serves.
# Usage: no_display_test.sh PROGRAM
set -euo pipefail
work=$(mktemp -d -t velmora-no-display.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A copy in a folder of the test's own: its folder is its install directory, and the build's
# program folder is never one.
program="$work/app/velmora"
mkdir "$work/app"
cp "$1" "$program"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number no X server on this machine holds.
free=90
while [ -e "/tmp/.X$free-lock" ] || [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done

no_display="velmora: no display found (DISPLAY and WAYLAND_DISPLAY are unset); velmora-cli works without one"
unreachable="velmora: cannot open the display :$free; velmora-cli works without one"
while IFS='|' read -r name environment expected; do
    status=0
    # shellcheck disable=SC2086  # the environment is words on purpose
    env -i PATH="$PATH" HOME="$work/home" $environment "$program" >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1; stderr: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$name: printed on standard output: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$name: stderr is: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: stderr is not one line"
done <<EOF_CASES
unset||$no_display
empty|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|$no_display
unreachable|DISPLAY=:$free|$unreachable
unreachable on xcb|DISPLAY=:$free QT_QPA_PLATFORM=xcb|$unreachable
no display on xcb|QT_QPA_PLATFORM=xcb|$no_display
EOF_CASES
[ ! -e "$work/home" ] || fail "a start without a display left files in HOME: $(find "$work/home")"
echo "no display: ok"
