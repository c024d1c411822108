#!/usr/bin/env bash
# A user's saved projects: the main menu previews the one saved last, View projects shows them
# in number order, a right click asks before deleting (No keeps the project, Yes deletes both
# its files and shows the first page again), and a click opens a project in the framing screen.
# The projects are made beforehand in an install directory of the test's own.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

VELMORA_SETTINGS="CurrentFrame=2"
velmora_own_install
install=$VELMORA_INSTALL
mkdir -p "$install/MyFrames"

# Project 1: a red 10X8 picture; project 2: a lighter blue 6X4 one (the waits compare
# brightness). Both name the same photo.
convert -size 1000x800 xc:'#d01010' -quality 90 "$install/MyFrames/frame_00001.jpg"
convert -size 600x400 xc:'#3060f0' -quality 90 "$install/MyFrames/frame_00002.jpg"
convert -size 300x200 xc:'#20a020' "$install/photo.png"
python3 - "$install" <<'PYTHON'
import struct, sys
install = sys.argv[1]
for number, print_size in ((1, 4), (2, 16)):
    header = b"".ljust(255, b"\0") + (install + "/photo.png").encode().ljust(257, b"\0")
    header += struct.pack("<iiifi", print_size, 0, 0, 1.0, -1) + struct.pack("<iii", 40, 50, 60)
    header += b"".ljust(256, b"\0") + struct.pack("<iif", 0, 0, 0.0)
    with open(f"{install}/MyFrames/frame_{number:05d}.alv", "wb") as f:
        f.write(header + bytes(25 * 1128))
PYTHON

velmora_start
velmora_wait_window "The Velmora 2.15"
main_wid=$VELMORA_WID
# The menu's preview box shows project 2, blue.
velmora_wait_region "$MENU_SHOT" 200 300 40 40 48 96 240 20 20
menu="$E2E_DIR/menu.png"
cp "$MENU_SHOT" "$menu"

# View projects: project 1 in the first cell, project 2 in the second.
velmora_click 600 360
menu_wait_change "$menu" 120 170 40 40
browser="$E2E_DIR/browser.png"
cp "$MENU_SHOT" "$browser"
velmora_expect_region "$browser" 120 170 40 40 208 16 16 20
velmora_expect_region "$browser" 380 170 40 40 48 96 240 20

# The delete question's window, when it is up.
delete_box() {
    xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name '^Velmora Delete Project$' \
        2>/dev/null | head -n 1 || true
}

# Answers the delete question with the key given, once the box is up.
answer_delete() {
    local key=$1 box=
    for _ in $(seq 100); do
        box=$(delete_box)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || e2e_fail "no delete question after a right click"
    xdotool windowfocus --sync "$box" key "$key"
    for _ in $(seq 100); do
        [ -z "$(delete_box)" ] && return 0
        sleep 0.1
    done
    e2e_fail "the delete question stayed open after $key"
}

velmora_click 137 190 3
answer_delete alt+n
[ -f "$install/MyFrames/frame_00001.jpg" ] && [ -f "$install/MyFrames/frame_00001.alv" ] ||
    e2e_fail "No deleted the project"

VELMORA_WID=$main_wid
velmora_click 137 190 3
answer_delete alt+y
for _ in $(seq 50); do
    [ -e "$install/MyFrames/frame_00001.alv" ] || break
    sleep 0.1
done
[ ! -e "$install/MyFrames/frame_00001.jpg" ] && [ ! -e "$install/MyFrames/frame_00001.alv" ] ||
    e2e_fail "Yes left the project's files"
[ -f "$install/MyFrames/frame_00002.jpg" ] || e2e_fail "Yes deleted another project"
# The first page again: project 2 has moved to the first cell.
VELMORA_WID=$main_wid
menu_wait_change "$browser" 120 170 40 40
velmora_expect_region "$MENU_SHOT" 120 170 40 40 48 96 240 20
after_delete="$E2E_DIR/after_delete.png"
cp "$MENU_SHOT" "$after_delete"

# A click opens project 2 in the framing screen.
velmora_click 137 190
menu_wait_change "$after_delete" 120 170 40 40
velmora_stop
