#!/usr/bin/env bash
# On a screen of two device pixels per pixel (Qt's QT_SCALE_FACTOR=2) the window keeps its
# 800 x 600 interface, 1600 x 1200 device pixels, and draws with the skin drawn at twice the
# size: a button's edges are as sharp as at one device pixel per pixel, clearly sharper than
# the 1x picture enlarged to the same size.
# The window at twice the size does not fit the shared 1280 x 1024 display, so the test runs
# on a display of its own large enough for it.
if [ -z "${VELMORA_CRISP_OWN_DISPLAY:-}" ]; then
    [ -n "${DISPLAY:-}" ] || { echo "no X display: run under xvfb-run (scripts/test does)" >&2; exit 77; }
    export VELMORA_CRISP_OWN_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1800x1400x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

# The main menu's "Frame photo" button, in interface pixels.
button_x=503 button_y=154 button_w=232 button_h=52

# The spread of the Laplacian over a region of FILE: how much fine edge the picture holds.
laplacian_sd() {
    convert "$1" -crop "$2" +repage -colorspace Gray -bias 50% \
        -morphology Convolve '3x3: 0,-1,0 -1,4,-1 0,-1,0' -format '%[fx:standard_deviation]' info:
}

# The menu once the splash has given way to it, on a screen of SCALE device pixels a pixel; its
# grab in FILE. Waited for by the Exit button's area, as menu_start waits, not for a fixed time: a
# busy machine can take longer to start.
grab_menu() {
    local file=$1 scale=$2 splash="$E2E_DIR/splash.png"
    local exit_area=("$((708 * scale))" "$((537 * scale))" "$((70 * scale))" "$((40 * scale))")
    velmora_wait_window "The Velmora 2.15"
    menu_grab_splash "$splash" "${exit_area[@]}"
    menu_wait_change "$splash" "${exit_area[@]}" 20
    # The menu is drawn in one paint; a moment more, and it is grabbed whole.
    sleep 0.5
    velmora_grab "$file"
    velmora_stop
}

velmora_start
grab_menu "$E2E_DIR/one.png" 1
[ "$(identify -format '%w %h' "$E2E_DIR/one.png")" = "800 600" ] ||
    e2e_fail "at scale 1 the window is $(identify -format '%w %h' "$E2E_DIR/one.png")"

QT_SCALE_FACTOR=2 velmora_start
velmora_wait_window "The Velmora 2.15"
[ "$(velmora_client_size)" = "1600 1200" ] ||
    e2e_fail "at scale 2 the window is $(velmora_client_size), not 1600 1200"
grab_menu "$E2E_DIR/two.png" 2

one_crop="${button_w}x${button_h}+${button_x}+${button_y}"
two_crop="$((2 * button_w))x$((2 * button_h))+$((2 * button_x))+$((2 * button_y))"
# The same button at 2x is the same picture: its mean colour barely moves.
read -r r g b <<<"$(velmora_region_mean "$E2E_DIR/one.png" "$button_x" "$button_y" "$button_w" "$button_h")"
velmora_expect_region "$E2E_DIR/two.png" "$((2 * button_x))" "$((2 * button_y))" \
    "$((2 * button_w))" "$((2 * button_h))" "$r" "$g" "$b" 6

# The 1x button enlarged as a 1x skin would be drawn on this screen: smoothly, to twice the size.
convert "$E2E_DIR/one.png" -crop "$one_crop" +repage -filter Triangle -resize 200% \
    "$E2E_DIR/enlarged.png"
sharp_one=$(laplacian_sd "$E2E_DIR/one.png" "$one_crop")
sharp_enlarged=$(laplacian_sd "$E2E_DIR/enlarged.png" "$((2 * button_w))x$((2 * button_h))+0+0")
sharp_two=$(laplacian_sd "$E2E_DIR/two.png" "$two_crop")
echo "Laplacian SD: 1x $sharp_one, 1x enlarged $sharp_enlarged, 2x $sharp_two"
awk -v two="$sharp_two" -v up="$sharp_enlarged" 'BEGIN { exit !(two >= 1.5 * up) }' ||
    e2e_fail "the 2x button (Laplacian SD $sharp_two) is not 1.5 times as sharp as the 1x one enlarged ($sharp_enlarged)"
awk -v two="$sharp_two" -v one="$sharp_one" 'BEGIN { exit !(two >= 0.6 * one) }' ||
    e2e_fail "the 2x button (Laplacian SD $sharp_two) is less sharp than at 1x ($sharp_one)"
