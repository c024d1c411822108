#!/usr/bin/env bash
# The keyboard follows the screen shown, as a person types: on the framing screen with a small
# photo, Ctrl+P first warns that the photo is too coarse for the print, as the Print button
# does (cancelled: nothing printed); Back to the main menu, then Tab eight times and Return act
# on the menu (its View frames opens the frame browser), not on the framing screen just left,
# whose eighth button would open the text editor over the menu.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

photo="$E2E_DIR/small.png"
convert -size 120x80 xc:'rgb(0,200,0)' "$photo"

# Back saves the creation as a project: in the test's own install directory.
velmora_own_install
menu_start
menu="$MENU_PICTURE"

menu_frame_photo "$photo"
framing="$E2E_DIR/framing.png"
velmora_wait_region "$framing" 380 250 60 60 0 200 0 12 5

# Ctrl+P: the warning of the Print button; Escape cancels it, and no print dialog follows.
velmora_key ctrl+p
velmora_answer_box "Photo resolution" Escape
sleep 0.5
if xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name '^Print$' >/dev/null 2>&1; then
    e2e_fail "cancelling the warning still opened the print dialog"
fi

# Back: the main menu again.
velmora_click 740 560
menu_wait_change "$framing" 331 107 290 42
back="$MENU_SHOT"
cp "$back" "$E2E_DIR/menu-again.png"

# Tab eight times and Return: the menu's View frames, the frame browser shown.
for _ in $(seq 8); do
    velmora_key Tab
    sleep 0.05
done
velmora_key Return
menu_wait_change "$E2E_DIR/menu-again.png" 503 154 231 300
sleep 0.5
if xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name '^Text Object$' >/dev/null 2>&1; then
    e2e_fail "the keys opened the text editor of the framing screen left behind"
fi

velmora_stop
echo "keys follow the screen: ok"
