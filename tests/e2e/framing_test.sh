#!/usr/bin/env bash
# A creation from start to save, as a person makes it: Frame photo and the real open dialog
# with a typed path; the photo on the canvas; Load frame, a pack, a frame over the photo; a drag
# moves the photo, Ctrl+Z takes the drag back and Ctrl+Shift+Z makes it again; holding Rotate
# turns it; 10X8 moves the canvas; Save as JPG with a typed name writes the 1000 x 800 JPEG;
# Back saves the project and returns to the main menu.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

photo="$E2E_DIR/meadow.png"
convert -size 600x400 xc:'rgb(0,200,0)' "$photo"

# Back saves the creation as a project: in the test's own install directory.
velmora_own_install
menu_start
menu="$MENU_PICTURE"

# Frame photo: the framing screen with its open dialog.
menu_frame_photo "$photo"
# The 6X4 canvas (164, 116, 500 x 332) shows the green photo filling it.
shot="$E2E_DIR/photo.png"
velmora_wait_region "$shot" 380 250 60 60 0 200 0 12 5

# Load frame, the first pack, its first frame: the frame's border covers the canvas edge.
menu_choose_first_frame "$shot"
framed="$E2E_DIR/framed.png"
for _ in $(seq 50); do
    velmora_grab "$framed"
    menu_differs "$shot" "$framed" 166 118 12 12 && break
    sleep 0.1
done
menu_differs "$shot" "$framed" 166 118 12 12 || e2e_fail "no frame over the canvas's edge"
velmora_expect_region "$framed" 380 250 60 60 0 200 0 12

# A drag 150 to the right uncovers the black matte at the opening's left side.
velmora_drag 400 280 550 280
menu_wait_change "$framed" 234 260 20 40
dragged="$E2E_DIR/dragged.png"
cp "$MENU_SHOT" "$dragged"
read -r r g b <<<"$(velmora_region_mean "$dragged" 234 260 20 40)"
[ "$g" -lt 60 ] || e2e_fail "the photo did not move (green $g left of it)"

# Ctrl+Z takes the drag back, Ctrl+Shift+Z makes it again.
velmora_key ctrl+z
menu_wait_change "$dragged" 234 260 20 40
read -r r g b <<<"$(velmora_region_mean "$MENU_SHOT" 234 260 20 40)"
[ "$g" -gt 150 ] || e2e_fail "Ctrl+Z did not take the drag back (green $g)"
undone="$E2E_DIR/undone.png"
cp "$MENU_SHOT" "$undone"
velmora_key ctrl+shift+z
menu_wait_change "$undone" 234 260 20 40
cp "$MENU_SHOT" "$dragged"

# Holding Rotate for a second turns the photo: its left edge slants.
xdotool mousemove --window "$VELMORA_WID" 70 440 mousedown 1
sleep 1
xdotool mouseup 1
menu_wait_change "$dragged" 300 140 40 280 10

# 10X8 moves the canvas up to y 82, where the screen's background was.
velmora_click 610 35
menu_wait_change "$dragged" 300 86 100 24

# Save as JPG with a typed name without extension: the 600 x 400 photo gives 60 pixels an inch
# on the print, which a box says first; Continue, its default, goes on to beach.JPG at the
# print size, 3000 x 2400.
velmora_click 230 525
velmora_answer_box "Photo resolution" Return
velmora_answer_file "Save as JPG" "$E2E_DIR/beach"
for _ in $(seq 50); do [ -s "$E2E_DIR/beach.JPG" ] && break; sleep 0.1; done
[ -s "$E2E_DIR/beach.JPG" ] || e2e_fail "Save as JPG wrote no beach.JPG"
size=$(identify -format '%w %h' "$E2E_DIR/beach.JPG")
[ "$size" = "3000 2400" ] || e2e_fail "beach.JPG is $size, not 3000 2400"

# Back: the main menu again, the creation saved as project 1.
velmora_click 740 560
menu_wait_change "$dragged" 331 107 290 42
saved="$VELMORA_INSTALL/MyFrames/frame_00001"
[ -s "$saved.jpg" ] && [ -s "$saved.alv" ] || e2e_fail "Back saved no project 1"
velmora_click 720 560
velmora_wait_exit
