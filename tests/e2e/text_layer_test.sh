#!/usr/bin/env bash
# A text layer as a person makes one: with a photo on the canvas, Edit text opens the editor;
# a typed line, a face picked from the list, Bold and OK put the text centred on the canvas;
# a drag on the text moves it, Grow enlarges it and Delete removes it.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

# The 6X4 canvas's place in the framing screen, and its centre.
CANVAS_X=164 CANVAS_Y=116 CANVAS_W=500 CANVAS_H=332
CENTRE_X=$((CANVAS_X + CANVAS_W / 2)) CENTRE_Y=$((CANVAS_Y + CANVAS_H / 2))

# The part of the canvas where two grabs differ, as "X Y W H" (empty when they do not).
changed_area() {
    local canvas="${CANVAS_W}x${CANVAS_H}+${CANVAS_X}+${CANVAS_Y}"
    convert "$1" "$2" -compose difference -composite -crop "$canvas" -colorspace gray -threshold 10% -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '$1 > 1 && $2 > 1 {print $3, $4, $1, $2}'
}

# Fails unless the text's area (what differs from the plain photo) is centred at X Y within
# 2 pixels; sets AREA_W and AREA_H.
expect_text_at() {
    local shot=$1 x=$2 y=$3 area ax ay
    area=$(changed_area "$photo_shot" "$shot")
    [ -n "$area" ] || e2e_fail "no text on the canvas in $(basename "$shot")"
    read -r ax ay AREA_W AREA_H <<<"$area"
    local cx=$((CANVAS_X + ax + AREA_W / 2)) cy=$((CANVAS_Y + ay + AREA_H / 2))
    for d in $((cx - x)) $((cy - y)); do
        [ "${d#-}" -le 2 ] ||
            e2e_fail "text centred at $cx $cy in $(basename "$shot"), expected $x $y"
    done
}

photo="$E2E_DIR/meadow.png"
convert -size 600x400 xc:'rgb(0,200,0)' "$photo"

menu_start
MAIN_WID=$VELMORA_WID

# Frame photo: the green photo fills the canvas.
menu_frame_photo "$photo"
photo_shot="$E2E_DIR/photo.png"
velmora_wait_region "$photo_shot" 380 250 60 60 0 200 0 12 5

# Edit text: the editor appears above the framing screen.
velmora_click 73 216
velmora_wait_window "Text Object"
EDITOR_WID=$VELMORA_WID
editor_shot="$E2E_DIR/editor.png"
velmora_grab "$editor_shot"

# A line typed into the text field; Liberation Sans found in the face list by typing its name.
xdotool mousemove --window "$EDITOR_WID" 150 130 click 1
xdotool windowfocus --sync "$EDITOR_WID"
xdotool type --delay 30 "Hello"
xdotool mousemove --window "$EDITOR_WID" 100 265 click 1
xdotool type --delay 30 "Liberation Sans"
# Bold shows its lit picture.
xdotool mousemove --window "$EDITOR_WID" 249 278 click 1
menu_wait_change "$editor_shot" 226 256 46 45
# OK closes the editor.
xdotool mousemove --window "$EDITOR_WID" 340 135 click 1
editor_shown() {
    xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name '^Text Object$' >/dev/null 2>&1
}
for _ in $(seq 50); do
    editor_shown || break
    sleep 0.1
done
! editor_shown || e2e_fail "OK did not close the editor"
VELMORA_WID=$MAIN_WID

# The new text, selected and so highlighted, centred on the canvas.
menu_wait_change "$photo_shot" $((CENTRE_X - 20)) $((CENTRE_Y - 8)) 40 16
text_shot="$E2E_DIR/text.png"
velmora_grab "$text_shot"
expect_text_at "$text_shot" "$CENTRE_X" "$CENTRE_Y"
[ "$AREA_W" -gt 40 ] && [ "$AREA_H" -gt 15 ] || e2e_fail "text area only ${AREA_W}x${AREA_H}"
first_w=$AREA_W first_h=$AREA_H

# Pressed and dragged 100 right and 60 down, the text moves there; the photo stays.
velmora_drag "$CENTRE_X" "$CENTRE_Y" $((CENTRE_X + 100)) $((CENTRE_Y + 60))
menu_wait_change "$text_shot" $((CENTRE_X + 80)) $((CENTRE_Y + 52)) 40 16
moved_shot="$E2E_DIR/moved.png"
velmora_grab "$moved_shot"
expect_text_at "$moved_shot" $((CENTRE_X + 100)) $((CENTRE_Y + 60))
velmora_expect_region "$moved_shot" 180 130 40 40 0 200 0 12

# Grow: the pressed text grows by two pixels of font height a click.
velmora_click 740 120
velmora_click 740 120
grown_shot="$E2E_DIR/grown.png"
for _ in $(seq 50); do
    velmora_grab "$grown_shot"
    read -r _ _ grown_w grown_h <<<"$(changed_area "$photo_shot" "$grown_shot")"
    [ "${grown_w:-0}" -gt "$first_w" ] && [ "${grown_h:-0}" -gt "$first_h" ] && break
    sleep 0.1
done
[ "${grown_w:-0}" -gt "$first_w" ] && [ "${grown_h:-0}" -gt "$first_h" ] ||
    e2e_fail "Grow left the text ${grown_w:-0}x${grown_h:-0} (was ${first_w}x${first_h})"

# Delete removes it: the canvas shows the plain photo again.
xdotool windowfocus --sync "$MAIN_WID"
xdotool key Delete
for _ in $(seq 50); do
    velmora_grab "$MENU_SHOT"
    [ -z "$(changed_area "$photo_shot" "$MENU_SHOT")" ] && break
    sleep 0.1
done
[ -z "$(changed_area "$photo_shot" "$MENU_SHOT")" ] || e2e_fail "Delete left the text on the canvas"

velmora_stop
