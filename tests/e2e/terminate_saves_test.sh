#!/usr/bin/env bash
# Logging out while a photo is being framed: the system's termination request keeps the creation
# as its project, as closing the window does, and the program ends with status 0.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

photo="$E2E_DIR/photo.png"
convert -size 600x400 gradient:'rgb(200,40,40)'-'rgb(40,40,200)' "$photo"
project="$E2E_DIR/install/MyFrames/frame_00001"

velmora_own_install
menu_start
menu="$MENU_PICTURE"

# The photo and the first frame of the first pack, on the framing screen.
menu_frame_photo "$photo"
menu_wait_change "$menu" 380 250 60 60
cp "$MENU_SHOT" "$E2E_DIR/with_photo.png"
menu_choose_first_frame "$E2E_DIR/with_photo.png"
[ ! -e "$project.alv" ] || e2e_fail "the project was saved before the program was asked to end"

velmora_stop
[ -s "$project.jpg" ] && [ -s "$project.alv" ] ||
    e2e_fail "a termination request while framing kept no project 1"
strings "$project.alv" | grep -qxF "$photo" || e2e_fail "project 1 does not name the photo"
