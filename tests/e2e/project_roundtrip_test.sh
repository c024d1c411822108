#!/usr/bin/env bash
# A creation kept as a project, as a new user meets it: made (photo, frame, moved, mirrored, 10X8)
# and left with Back, it is in the project browser, reopens exactly as it was left, is saved again
# by Back, continues from the main menu as it was, and is gone, both files, after a Yes.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

# Green on the left, a lighter blue on the right: a mirrored photo shows (the waits compare
# brightness).
photo="$E2E_DIR/halves.png"
convert -size 300x400 xc:'rgb(0,200,0)' -size 300x400 xc:'rgb(60,60,255)' +append "$photo"
project="$E2E_DIR/install/MyFrames/frame_00001"

# Fails unless the canvas (10X8: 164, 82, 500 x 400) looks in B as in A, quarter by quarter.
same_canvas() {
    local a=$1 b=$2 what=$3 x y ma mb
    for x in 164 414; do
        for y in 82 282; do
            ma=$(velmora_region_mean "$a" "$x" "$y" 250 200)
            mb=$(velmora_region_mean "$b" "$x" "$y" 250 200)
            read -r ra ga ba <<<"$ma"
            read -r rb gb bb <<<"$mb"
            for d in $((ra - rb)) $((ga - gb)) $((ba - bb)); do
                [ "${d#-}" -le 4 ] || e2e_fail "$what: the canvas at $x,$y is $mb, was $ma"
            done
        done
    done
}

# Waits for the delete question and answers it with the key given.
answer_delete() {
    local box=
    for _ in $(seq 100); do
        box=$(xdotool search --all --onlyvisible --pid "$VELMORA_PID" \
            --name '^Velmora Delete Project$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || e2e_fail "no delete question after a right click"
    xdotool windowfocus --sync "$box" key "$1"
}

velmora_own_install
menu_start
menu="$MENU_PICTURE"

# The creation: the photo, the first frame of the first pack, a drag, a mirror, 10X8.
menu_frame_photo "$photo"
menu_wait_change "$menu" 380 250 60 60
cp "$MENU_SHOT" "$E2E_DIR/with_photo.png"
menu_choose_first_frame "$E2E_DIR/with_photo.png"
framed="$E2E_DIR/framed.png"
cp "$MENU_SHOT" "$framed"
# A drag 60 to the right uncovers the black matte at the opening's left side.
velmora_drag 400 280 460 300
menu_wait_change "$framed" 196 200 24 150
moved="$E2E_DIR/moved.png"
cp "$MENU_SHOT" "$moved"
velmora_click 73 292
menu_wait_change "$moved" 300 200 200 100
mirrored="$E2E_DIR/mirrored.png"
cp "$MENU_SHOT" "$mirrored"
velmora_click 610 35
menu_wait_change "$mirrored" 300 86 100 24
sleep 0.5
made="$E2E_DIR/made.png"
velmora_grab "$made"

# Back: saved as project 1, shown in the main menu's preview box.
velmora_click 740 560
menu_wait_change "$made" 331 107 290 42
[ -s "$project.jpg" ] && [ -s "$project.alv" ] || e2e_fail "Back saved no project 1"
menu_differs "$menu" "$MENU_SHOT" 150 250 200 160 || e2e_fail "the preview box shows no project"
menu_with_project="$E2E_DIR/menu_with_project.png"
cp "$MENU_SHOT" "$menu_with_project"

# The project browser lists it; a click reopens it as it was left.
velmora_click 600 360
menu_wait_change "$menu_with_project" 30 120 200 130
browser="$E2E_DIR/browser.png"
cp "$MENU_SHOT" "$browser"
read -r r1 g1 b1 <<<"$(velmora_region_mean "$browser" 120 170 40 40)"
read -r r2 g2 b2 <<<"$(velmora_region_mean "$browser" 380 170 40 40)"
[ $((r1 + g1 + b1 - r2 - g2 - b2)) -ne 0 ] || e2e_fail "the first cell shows no project"
velmora_click 137 190
menu_wait_change "$browser" 300 86 100 24
sleep 0.5
reopened="$E2E_DIR/reopened.png"
velmora_grab "$reopened"
same_canvas "$made" "$reopened" "reopened from the browser"

# Back saves it again; the main menu's continue reopens it as it was.
velmora_click 740 560
menu_wait_change "$reopened" 331 107 290 42
velmora_click 250 330
menu_wait_change "$menu_with_project" 331 107 290 42
sleep 0.5
continued="$E2E_DIR/continued.png"
velmora_grab "$continued"
same_canvas "$made" "$continued" "continued from the main menu"

# Back, View projects, a right click and Yes: both files are gone.
velmora_click 740 560
menu_wait_change "$continued" 331 107 290 42
velmora_click 600 360
menu_wait_change "$menu_with_project" 30 120 200 130
velmora_click 137 190 3
answer_delete alt+y
for _ in $(seq 50); do
    [ -e "$project.alv" ] || [ -e "$project.jpg" ] || break
    sleep 0.1
done
[ ! -e "$project.jpg" ] && [ ! -e "$project.alv" ] || e2e_fail "Yes left the project's files"
velmora_stop
