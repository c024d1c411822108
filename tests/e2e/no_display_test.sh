#!/usr/bin/env bash
# Started where there is no display at all, the program says so in one line on standard error,
# pointing at the command-line tool, and exits with status 1 (Qt alone would abort).
# Usage: no_display_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d -t velmora-no-display.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected="velmora: no display found (DISPLAY and WAYLAND_DISPLAY are unset); velmora-cli works without one"
# Set but empty counts as unset, as Qt counts it.
for display in unset empty; do
    status=0
    if [ "$display" = unset ]; then
        env -i PATH="$PATH" HOME="$work/home" "$program" >"$work/out" 2>"$work/err" || status=$?
    else
        env -i PATH="$PATH" HOME="$work/home" DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= \
            "$program" >"$work/out" 2>"$work/err" || status=$?
    fi
    [ "$status" -eq 1 ] || fail "$display: exit status $status, not 1; stderr: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$display: printed on standard output: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$display: stderr is: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$display: stderr is not one line"
done
[ ! -e "$work/home" ] || fail "a start without a display left files in HOME: $(find "$work/home")"
echo "no display: ok"
