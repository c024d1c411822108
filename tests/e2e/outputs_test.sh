#!/usr/bin/env bash
# The three outputs as a person uses them, on a green photo in the 6X4 format: Wallpaper on a
# GNOME desktop (its settings on the GSettings keyfile backend) shows the 600 x 400 picture,
# and pressed again with another matte still shows the new one; E-mail lets another program
# paste the canvas-size picture from the X clipboard; Print through the real print dialog and
# the test run's CUPS PDF printer prints 6 x 4 inches.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_lib.sh"

export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
cups="${VELMORA_CUPS_DIR:-/nonexistent}"
[ -S "$cups/cups.sock" ] && export CUPS_SERVER="$cups/cups.sock"
photo="$E2E_DIR/meadow.png"
convert -size 600x400 xc:'rgb(0,200,0)' "$photo"

menu_start
menu_frame_photo "$photo"
velmora_wait_region "$E2E_DIR/photo.png" 380 250 60 60 0 200 0 12 5

# The file a GSettings key of the GNOME background names, once it names one other than $1.
shown_file() {
    local key=$1 before=${2:-} uri
    for _ in $(seq 50); do
        uri=$(gsettings get org.gnome.desktop.background "$key" | tr -d "'")
        if [ "${uri#file://}" != "$uri" ] && [ "${uri#file://}" != "$before" ]; then
            python3 -c 'import sys, urllib.parse as u; print(u.unquote(sys.argv[1][7:]))' "$uri"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "the desktop's $key never named a new picture (it says $uri)"
}

# Wallpaper: light and dark name the 600 x 400 picture, green in the middle. The keys start at
# the desktop's own default picture, a file too: the wait is for a name other than that.
default_file() { gsettings get org.gnome.desktop.background "$1" | tr -d "'" | sed 's|^file://||'; }
light_default=$(default_file picture-uri)
dark_default=$(default_file picture-uri-dark)
velmora_click 340 525
first=$(shown_file picture-uri "$light_default")
[ "$(shown_file picture-uri-dark "$dark_default")" = "$first" ] ||
    e2e_fail "picture-uri-dark is not $first"
[ "$(identify -format '%w %h' "$first")" = "600 400" ] || e2e_fail "$first is not 600 x 400"
convert "$first" "$E2E_DIR/wall1.png"
velmora_expect_region "$E2E_DIR/wall1.png" 280 180 40 40 0 200 0 12

# The photo moved right, uncovering the black matte at the left: pressed again, the desktop is
# given a new name (a desktop keeps showing what it cached for a name) holding the new picture,
# and the old one goes.
velmora_drag 400 280 560 280
velmora_click 340 525
second=$(shown_file picture-uri "$first")
convert "$second" "$E2E_DIR/wall2.png"
read -r r g b <<<"$(velmora_region_mean "$E2E_DIR/wall2.png" 2 180 20 40)"
[ "$g" -lt 100 ] || e2e_fail "the second wallpaper still shows the photo at its left edge"
[ ! -e "$first" ] || e2e_fail "the first wallpaper file $first is still there"

# E-mail: while its message shows, another program pastes a PNG of the 500 x 332 canvas and the
# BMP form.
velmora_click 440 525
velmora_dialog "Velmora Copy to Clipboard"
xclip -selection clipboard -t TARGETS -o | grep -qx 'image/bmp' || e2e_fail "no image/bmp offered"
xclip -selection clipboard -t image/png -o >"$E2E_DIR/pasted.png"
pasted=$(identify -format '%w %h' "$E2E_DIR/pasted.png")
[ "$pasted" = "500 332" ] || e2e_fail "the pasted picture is $pasted, not 500 332"
velmora_expect_region "$E2E_DIR/pasted.png" 400 150 40 40 0 200 0 12
xclip -selection clipboard -t image/bmp -o >"$E2E_DIR/pasted.bmp"
[ "$(head -c 2 "$E2E_DIR/pasted.bmp")" = BM ] || e2e_fail "image/bmp is no BMP file"
[ "$(identify -format '%w %h' "$E2E_DIR/pasted.bmp")" = "500 332" ] ||
    e2e_fail "the BMP is not 500 x 332"
xdotool key Return

# Print: the print dialog's Print button; the PDF printer's sheet carries a 6 x 4 inch print
# (matte and photo, clipped to the print rectangle).
if [ -n "${CUPS_SERVER:-}" ]; then
    before=$(ls "$cups/out" | grep '^Velmora' || true)
    velmora_click 540 525
    # The 600 x 400 photo prints at about 100 pixels an inch: a box says so first.
    velmora_answer_box "Photo resolution" Return
    velmora_dialog "Print"
    # Its Print button, bottom right (Return would open the printer list, which has the keys).
    read -r dw dh <<<"$(xwininfo -id "$DIALOG_WID" |
        awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')"
    xdotool mousemove --window "$DIALOG_WID" $((dw - 52)) $((dh - 24)) click 1
    pdf=
    for _ in $(seq 600); do
        for f in "$cups"/out/Velmora*.pdf; do
            [ -e "$f" ] || continue
            grep -qxF "$(basename "$f")" <<<"$before" && continue
            pdfinfo "$f" >/dev/null 2>&1 && pdf=$f
        done
        [ -n "$pdf" ] && break
        sleep 0.1
    done
    [ -n "$pdf" ] || e2e_fail "the PDF printer made nothing"
    pdftoppm -png -singlefile -r 50 "$pdf" "$E2E_DIR/sheet"
    # Everything printed (the black matte, the green photo) against the white sheet.
    box=$(convert "$E2E_DIR/sheet.png" -fuzz 10% -trim -format '%w %h' info:)
    read -r w h <<<"$box"
    # The PDF printer may put a landscape sheet on a portrait page, turned: either way round.
    [ "$w" -lt "$h" ] && read -r w h <<<"$h $w"
    [ $((w - 300)) -ge -1 ] && [ $((w - 300)) -le 1 ] && [ $((h - 200)) -ge -1 ] &&
        [ $((h - 200)) -le 1 ] || e2e_fail "the print measures $box at 50 dpi, not 6 x 4 inches"
else
    echo "no CUPS server of the test run: the print part is left out"
fi
velmora_stop
