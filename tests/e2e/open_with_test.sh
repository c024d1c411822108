#!/usr/bin/env bash
# Open with: `velmora PHOTO` shows the framing screen with that photo once the splash has
# passed; a second `velmora PHOTO` (a relative name too) hands its photo to the running program
# through the owner-only socket and ends, and the framing screen shows the new photo.
source "$(dirname "$0")/e2e_lib.sh"

convert -size 600x400 xc:'rgb(0,200,0)' "$E2E_DIR/green.png"
convert -size 600x400 xc:'rgb(200,0,0)' "$E2E_DIR/red.png"

# The canvas's middle (6X4 canvas at 164, 116) until it has the colour R G B, or fail.
wait_for_canvas() {
    local r=$1 g=$2 b=$3 shot="$E2E_DIR/canvas.png" mr mg mb
    for _ in $(seq 150); do
        velmora_grab "$shot"
        read -r mr mg mb <<<"$(velmora_region_mean "$shot" 380 250 60 60)"
        if [ $((mr - r)) -lt 12 ] && [ $((r - mr)) -lt 12 ] && [ $((mg - g)) -lt 12 ] &&
            [ $((g - mg)) -lt 12 ] && [ $((mb - b)) -lt 12 ] && [ $((b - mb)) -lt 12 ]; then
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "the canvas shows $mr $mg $mb, not $r $g $b"
}

velmora_start "$E2E_DIR/green.png"
velmora_wait_window "The Velmora 2.15"
wait_for_canvas 0 200 0

socket="$XDG_RUNTIME_DIR/velmora-instance"
[ -S "$socket" ] || e2e_fail "no socket at $socket"
[ "$(stat -c %a "$socket")" = 600 ] || e2e_fail "the socket is $(stat -c %a "$socket"), not 600"

# A second start with a relative name: it ends at once, and the first shows its photo.
(cd "$E2E_DIR" && timeout 10 "$VELMORA_APP" red.png) || e2e_fail "the second start did not end by itself"
wait_for_canvas 200 0 0
[ "$(pgrep -c -f "^$VELMORA_APP" || true)" = 1 ] || e2e_fail "more than one program runs"

velmora_stop
[ ! -e "$socket" ] || e2e_fail "the socket is left behind"
