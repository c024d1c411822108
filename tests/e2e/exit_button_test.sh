#!/usr/bin/env bash
# After the splash, a click on the main menu's Exit button ends the program with status 0.
source "$(dirname "$0")/e2e_lib.sh"

velmora_start
velmora_wait_window "The Velmora 2.15"
# The splash shows for four seconds and ignores clicks; a click during it does nothing.
velmora_click 720 560
sleep 1
kill -0 "$VELMORA_PID" 2>/dev/null || e2e_fail "a click during the splash ended the program"
sleep 4.5
velmora_click 720 560
velmora_wait_exit 10
