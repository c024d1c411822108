#!/usr/bin/env bash
# The keyboard follows the screen shown, as a person types: on the framing screen with a small
# photo, Ctrl+P first warns that the photo is too coarse for the print, as the Print button
# does (cancelled: nothing printed); Back to the main menu, then Tab eight times and Return act
# on the menu, whose seven places (the saved project's box first) bring the eighth Tab round
# to that box, which continues the project; not on the framing screen just left, whose eighth
# place would open the text editor over the menu.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

photo="$E2E_DIR/small.png"
convert -size 120x80 xc:'rgb(0,200,0)' "$photo"

# A window manager, as a desktop has: it gives the program's window the keyboard back when a
# dialog closes, which the keys typed here rely on.
e2e_window_manager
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

# Tab eight times and Return: the menu's project box, the project on the framing screen again.
for _ in $(seq 8); do
    velmora_key Tab
    sleep 0.05
done
velmora_key Return
velmora_wait_region "$E2E_DIR/continued.png" 380 250 60 60 0 200 0 12 5
if xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name '^Text Object$' >/dev/null 2>&1; then
    e2e_fail "the keys opened the text editor of the framing screen left behind"
fi

velmora_stop
echo "keys follow the screen: ok"
