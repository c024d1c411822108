#!/usr/bin/env bash
# Full screen from the user's side: a start with FullScreen=1 covers the display, and clicks
# land where the scaled interface shows its buttons: the menu's Options opens the options
# screen, Windowed is stored for the next start while the program stays full screen, Done and
# Exit end the program with status 0.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

velmora_start_full_screen
display="$DISPLAY_W $DISPLAY_H"
scale=$INTERFACE_SCALE offX=$INTERFACE_X offY=$INTERFACE_Y

# Interface pixel -> display pixel.
at() { awk -v s="$scale" -v o="$2" -v v="$1" 'BEGIN { printf "%d", o + (v + 0.5) * s }'; }
click() { velmora_click "$(at "$1" "$offX")" "$(at "$2" "$offY")"; }
# A region of the interface, as display pixels: X Y W H.
region() {
    echo "$(at "$1" "$offX") $(at "$2" "$offY") $(awk -v s="$scale" -v v="$3" 'BEGIN { printf "%d", v * s }') $(awk -v s="$scale" -v v="$4" 'BEGIN { printf "%d", v * s }')"
}

splash="$E2E_DIR/splash.png"
# shellcheck disable=SC2046
menu_grab_splash "$splash" $(region 708 537 70 40)
# shellcheck disable=SC2046
menu_wait_change "$splash" $(region 708 537 70 40) 15
menu="$E2E_DIR/menu.png"
cp "$MENU_SHOT" "$menu"

click 600 420
# shellcheck disable=SC2046
menu_wait_change "$menu" $(region 331 107 290 42)
options="$E2E_DIR/options.png"
cp "$MENU_SHOT" "$options"

# Windowed, clicked near its edge (its rectangle is 413-454 x 387-430): stored, not applied.
click 416 390
# shellcheck disable=SC2046
menu_wait_change "$options" $(region 415 389 37 39)
[ "$(menu_setting FullScreen)" = 0 ] || e2e_fail "FullScreen is '$(menu_setting FullScreen)', not 0"
[ "$(velmora_client_size)" = "$display" ] || e2e_fail "the window left full screen at once"

# A click just outside Full screen's rectangle (282-321) does nothing.
click 322 410
sleep 0.3
[ "$(menu_setting FullScreen)" = 0 ] || e2e_fail "a click beside Full screen chose it"

click 720 560
# shellcheck disable=SC2046
menu_wait_change "$options" $(region 331 107 290 42)
click 720 560
velmora_wait_exit
