#!/usr/bin/env bash
# FullScreen set: a frameless window titled "Velmora 2.15" covers the whole display, and the
# 800 x 600 interface is scaled into it between black bars.
source "$(dirname "$0")/e2e_lib.sh"

VELMORA_SETTINGS="FullScreen=1"
velmora_start
velmora_wait_window "Velmora 2.15"
display=$(xdotool getdisplaygeometry)
# The window manager-less display may take a moment to apply the full-screen size.
for _ in $(seq 50); do
    [ "$(velmora_client_size)" = "$display" ] && break
    sleep 0.1
done
[ "$(velmora_client_size)" = "$display" ] || e2e_fail "window is $(velmora_client_size), display is $display"

shot="$E2E_DIR/full.png"
velmora_grab "$shot"
read -r width height <<<"$display"
# Where the uniformly scaled interface leaves bars, and how wide they are.
read -r barX barY <<<"$(awk -v w="$width" -v h="$height" 'BEGIN {
    s = (w / 800 < h / 600) ? w / 800 : h / 600
    printf "%d %d\n", (w - int(800 * s)) / 2, (h - int(600 * s)) / 2 }')"
[ "$barX" -gt 0 ] || [ "$barY" -gt 0 ] || echo "display is 4:3; no bars to check"
if [ "$barY" -gt 0 ]; then
    velmora_expect_region "$shot" 0 0 "$width" "$barY" 0 0 0 2
    velmora_expect_region "$shot" 0 $((height - barY)) "$width" "$barY" 0 0 0 2
fi
if [ "$barX" -gt 0 ]; then
    velmora_expect_region "$shot" 0 0 "$barX" "$height" 0 0 0 2
    velmora_expect_region "$shot" $((width - barX)) 0 "$barX" "$height" 0 0 0 2
fi

velmora_stop
