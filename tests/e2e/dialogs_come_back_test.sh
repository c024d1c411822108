#!/usr/bin/env bash
# Every dialog comes back: each one of the framing screen and the project browser is closed each
# way a person closes it (its answer where one needs no printer: Return, a typed file name, the
# editor's OK and Cancel, the delete box's No; Escape to the focused widget; Escape sent
# straight to its window; the window manager's close), and the next one opens and stays up.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

# Large enough to print sharp, so no resolution box comes before Save as JPG and Print.
photo="$E2E_DIR/meadow.png"
convert -size 2400x1600 xc:'rgb(0,200,0)' "$photo"
mkdir -p "$E2E_DIR/saved"
velmora_own_install
menu_start
MAIN_WID=$VELMORA_WID
menu_frame_photo "$photo"
velmora_wait_region "$E2E_DIR/photo.png" 380 250 60 60 0 200 0 12 5

shown() {
    xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name "^$1\$" 2>/dev/null | head -n 1
}

# Opens the dialog of that title by clicking X Y (BUTTON) in the program's window; it must
# come and still be up a moment later (a dialog that returns at once fails here).
open_dialog() {
    local title=$1 x=$2 y=$3 button=${4:-1}
    VELMORA_WID=$MAIN_WID
    # A click just after a dialog has gone may reach the window before it takes clicks again:
    # clicked again while no dialog has come.
    local try
    for try in 1 2 3; do
        velmora_click "$x" "$y" "$button"
        for _ in $(seq 20); do
            [ -n "$(shown "$title")" ] && break 2
            sleep 0.1
        done
    done
    velmora_dialog "$title" 5
    sleep 0.5
    [ -n "$(shown "$title")" ] || e2e_fail "\"$title\" closed by itself as it opened"
}

# Closes the open dialog of that title one way and waits until it has gone.
close_dialog() {
    local title=$1 way=$2
    case "$way" in
        ok-file) xdotool type --delay 20 "$3"; xdotool key Return ;;
        return) xdotool key Return ;;
        no) xdotool key alt+n ;;
        editor-ok) xdotool mousemove --window "$DIALOG_WID" 340 135 click 1 ;;
        editor-cancel) xdotool mousemove --window "$DIALOG_WID" 323 376 click 1 ;;
        escape-focused) xdotool key Escape ;;
        # A failed key release (the window has gone) is what this way is about.
        escape-window) xdotool key --window "$DIALOG_WID" Escape 2>/dev/null || true ;;
        wm-close) python3 "$(dirname "$0")/wm_close.py" "$DIALOG_WID" ;;
        *) e2e_fail "no way $way" ;;
    esac
    for _ in $(seq 100); do
        [ -z "$(shown "$title")" ] && return 0
        sleep 0.1
    done
    e2e_fail "\"$title\" stayed open after $way"
}

# The framing screen's dialogs, each way, in turn: title, button, ways.
framing_rows=(
    "Velmora Copy to Clipboard|440 525|return escape-focused escape-window wm-close"
    "Load photo|740 350|ok-file:$photo escape-focused escape-window wm-close"
    "Save as JPG|230 525|ok-file:$E2E_DIR/saved/one.jpg escape-focused escape-window wm-close"
    "Select Color|70 140|return escape-focused escape-window wm-close"
    "Print|540 525|escape-focused escape-window wm-close"
    "Text Object|73 216|editor-ok editor-cancel escape-focused escape-window wm-close"
)
for row in "${framing_rows[@]}"; do
    IFS='|' read -r title place ways <<<"$row"
    read -r x y <<<"$place"
    for way in $ways; do
        open_dialog "$title" "$x" "$y"
        close_dialog "$title" "${way%%:*}" "${way#*:}"
    done
done
[ -f "$E2E_DIR/saved/one.jpg" ] || e2e_fail "Save as JPG answered with a name saved nothing"

# Back saves the project; the project browser's delete box, each way, keeps it.
VELMORA_WID=$MAIN_WID
velmora_click 740 560
for _ in $(seq 50); do
    [ -f "$VELMORA_INSTALL/MyFrames/frame_00001.jpg" ] && break
    sleep 0.1
done
velmora_click 600 360
sleep 1
for way in no escape-focused escape-window wm-close; do
    open_dialog "Velmora Delete Project" 137 190 3
    close_dialog "Velmora Delete Project" "$way"
done
[ -f "$VELMORA_INSTALL/MyFrames/frame_00001.alv" ] || e2e_fail "the delete box deleted the project"
# After them all, a dialog still comes and stays until answered.
open_dialog "Velmora Delete Project" 137 190 3
close_dialog "Velmora Delete Project" no
velmora_stop
