#!/usr/bin/env bash
# The Debian package as a new user meets it: unpacked into a scratch root, the program started
# from there with a photo (as the launcher's open-with does) shows that photo on the framing
# screen; a cancelled Save as JPG puts the picture into the user's own folder, nothing in the
# root changes, another user sees none of it, and removing the program leaves it in place.
# Usage: installed_deb_test.sh PACKAGE.deb
source "$(dirname "$0")/../e2e/e2e_lib.sh"

deb=$1
[ -f "$deb" ] || e2e_fail "no package at $deb"
root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
VELMORA_APP="$root/usr/bin/velmora"
snapshot() { (cd "$root" && find . -printf '%p %y %s %m %T@\n' | sort); }
snapshot >"$E2E_DIR/before"

# Fine enough for the print (some 200 pixels an inch at 6 x 4), so Save as JPG asks nothing first.
convert -size 1200x800 xc:'rgb(0,200,0)' "$E2E_DIR/green.png"
velmora_start "$E2E_DIR/green.png"
velmora_wait_window "The Velmora 2.15"
data="$XDG_DATA_HOME/velmora"
shot="$E2E_DIR/shot.png"
velmora_wait_region "$shot" 380 250 60 60 0 200 0 12 15

# Save as JPG, cancelled: the creation goes under a numbered name into the user's folder.
velmora_click 230 525
velmora_dialog "Save as JPG"
xdotool key Escape
for _ in $(seq 50); do [ -s "$data/FRAME_0.jpg" ] && break; sleep 0.1; done
[ -s "$data/FRAME_0.jpg" ] || e2e_fail "no FRAME_0.jpg in $data"
velmora_stop

snapshot >"$E2E_DIR/after"
diff "$E2E_DIR/before" "$E2E_DIR/after" >&2 || e2e_fail "the program wrote into its install root"

# Another user: a folder of its own, without the first user's picture.
other=$(env -i PATH="$PATH" HOME="$E2E_DIR/other" QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/velmora-cli" settings | sed -n 's/^InstallDirectory=//p')
[ "$other" = "$E2E_DIR/other/.local/share/velmora/" ] || e2e_fail "the other user's folder is $other"
[ ! -e "$other/FRAME_0.jpg" ] || e2e_fail "the other user sees the first user's picture"

# Removing the program leaves the user's files.
rm -rf "$root"
[ -s "$data/FRAME_0.jpg" ] || e2e_fail "removing the program removed the user's picture"
