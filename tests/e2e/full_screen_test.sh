#!/usr/bin/env bash
# FullScreen set: a frameless window titled "Velmora 2.15" covers the whole display, and the
# 800 x 600 interface is scaled into it between black bars.
source "$(dirname "$0")/e2e_lib.sh"

velmora_start_full_screen
shot="$E2E_DIR/full.png"
velmora_grab "$shot"
width=$DISPLAY_W height=$DISPLAY_H barX=$INTERFACE_X barY=$INTERFACE_Y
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
