#!/usr/bin/env bash
# A first start: the windowed back window appears with an 800 x 600 client area, the settings
# file is created, and a termination request ends the program with status 0.
source "$(dirname "$0")/e2e_lib.sh"

velmora_start
velmora_wait_window "The Velmora 2.15"
[ "$(velmora_client_size)" = "800 600" ] || e2e_fail "client area is $(velmora_client_size), not 800 600"
[ -f "$(velmora_settings_file)" ] || e2e_fail "the first start did not create $(velmora_settings_file)"

shot="$E2E_DIR/start.png"
velmora_grab "$shot"
[ "$(identify -format '%w %h' "$shot")" = "800 600" ] || e2e_fail "the grab is not 800 x 600"

velmora_stop
