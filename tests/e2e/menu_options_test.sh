#!/usr/bin/env bash
# A new user's first minutes: the splash with its version line for four seconds (clicks
# ignored), the menu, the options screen (Quality 60 lit and stored, calibration numbers typed
# and stored by Done), the frame-pack help page, Exit with status 0; then a restart that keeps
# every choice.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

menu_fake_browser
velmora_start
velmora_wait_window "The Velmora 2.15"
started=$(date +%s%N)

splash="$E2E_DIR/splash.png"
menu_grab_splash "$splash"
# The version line: dark text at the right end of the splash's bottom edge.
text=$(menu_brightness "$splash" 690 578 100 16)
plain=$(menu_brightness "$splash" 690 560 100 10)
[ "$text" -lt "$plain" ] || e2e_fail "no version line in the splash ($text vs $plain)"

# Exit pressed during the splash neither quits nor shows its pressed picture.
velmora_click 720 560
sleep 0.5
kill -0 "$VELMORA_PID" 2>/dev/null || e2e_fail "Exit acted during the splash"

menu_wait_for_menu "$splash"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -ge 3500 ] || e2e_fail "the splash lasted only ${elapsed_ms} ms"
menu="$E2E_DIR/menu.png"
cp "$MENU_SHOT" "$menu"

# Options: the quality row sits where the menu has its title.
velmora_click 600 420
menu_wait_change "$menu" 331 107 290 42
options="$E2E_DIR/options.png"
cp "$MENU_SHOT" "$options"
velmora_click 470 127
menu_wait_change "$options" 450 109 40 30
lit=$(menu_brightness "$MENU_SHOT" 452 112 40 30)
unlit=$(menu_brightness "$MENU_SHOT" 577 112 40 30)
[ "$lit" -gt $((unlit + 60)) ] || e2e_fail "Quality 60 is not lit ($lit vs $unlit)"
[ "$(menu_setting CompValue)" = 60 ] || e2e_fail "CompValue is '$(menu_setting CompValue)', not 60"

# The calibration numbers: typed, and an emptied field, stored by Done.
velmora_click 251 566
menu_type 12
velmora_click 373 566
menu_type ""
velmora_click 495 566
menu_type 95
velmora_click 617 566
menu_type 1x01
[ -z "$(menu_setting HORZ_OFF)" ] || e2e_fail "a field was stored before Done"
velmora_click 720 560
# Done stores the fields, then shows the menu, whose title sits where the quality row was.
menu_wait_change "$options" 331 107 290 42
for pair in HORZ_OFF=12 VERT_OFF=0 HORZ_PCT=95 VERT_PCT=101; do
    [ "$(menu_setting "${pair%=*}")" = "${pair#*=}" ] ||
        e2e_fail "${pair%=*} is '$(menu_setting "${pair%=*}")', not ${pair#*=}"
done
menu_differs "$menu" "$MENU_SHOT" 331 107 290 42 && e2e_fail "Done did not lead back to the menu"

# Add frames opens the shipped frame-pack page; the menu stays.
velmora_click 600 300
for _ in $(seq 100); do [ -s "$MENU_OPENED" ] && break; sleep 0.1; done
page=$(head -n 1 "$MENU_OPENED")
case "$page" in
file://*/help/alv_frame_packs.html) ;;
*) e2e_fail "Add frames opened '$page'" ;;
esac
path=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlparse(sys.argv[1]).path))' "$page")
[ -f "$path" ] || e2e_fail "the page $path is not shipped"
grep -q "make-pack" "$path" || e2e_fail "the frame-pack page does not explain make-pack"

velmora_click 720 560
velmora_wait_exit

# A restart keeps the choices: Quality 60 is lit again.
velmora_start
velmora_wait_window "The Velmora 2.15"
menu_grab_splash "$splash"
menu_wait_for_menu "$splash"
velmora_click 600 420
menu_wait_change "$menu" 331 107 290 42
lit=$(menu_brightness "$MENU_SHOT" 452 112 40 30)
unlit=$(menu_brightness "$MENU_SHOT" 335 112 40 30)
[ "$lit" -gt $((unlit + 60)) ] || e2e_fail "Quality 60 is not lit after a restart"
cp "$MENU_SHOT" "$options"
velmora_click 720 560
menu_wait_change "$options" 331 107 290 42
velmora_click 720 560
velmora_wait_exit
