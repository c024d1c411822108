#!/usr/bin/env bash
# Open with: `velmora PHOTO` shows the framing screen with that photo once the splash has
# passed; a second `velmora PHOTO` (a relative name too) hands its photo to the running program
# through the owner-only socket and ends, and the framing screen shows the new photo.
source "$(dirname "$0")/e2e_lib.sh"

convert -size 600x400 xc:'rgb(0,200,0)' "$E2E_DIR/green.png"
convert -size 600x400 xc:'rgb(200,0,0)' "$E2E_DIR/red.png"

# The canvas's middle (6X4 canvas at 164, 116) until it has the colour R G B, or fail.
wait_for_canvas() {
    velmora_wait_region "$E2E_DIR/canvas.png" 380 250 60 60 "$1" "$2" "$3" 11 15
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
