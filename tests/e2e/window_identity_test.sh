#!/usr/bin/env bash
# Under a window manager the program's window belongs to its launcher entry: its window class
# is the entry's StartupWMClass, and its icon (_NET_WM_ICON) is the icon theme's picture in
# every size the build drew, carried by the program itself (nothing is installed here).
# Usage: window_identity_test.sh PROGRAM LAUNCHER.desktop ICON_DIR
source "$(dirname "$0")/e2e_lib.sh"
desktop_file=$2
icon_dir=$3

e2e_window_manager
velmora_start
velmora_wait_window "The Velmora 2.15"

# WM_CLASS(STRING) = "INSTANCE", "CLASS"
wm_class=$(xprop -id "$VELMORA_WID" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
startup=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$startup" ] || e2e_fail "the launcher entry $desktop_file has no StartupWMClass"
[ "$class" = "$startup" ] || e2e_fail "the window's class is \"$class\" ($wm_class), the launcher's $startup"

# _NET_WM_ICON as numbers: width, height and width x height ARGB pixels, for each size in turn
# (all of it: xprop reads only the first 250000 bytes of a property unless told more).
xprop -id "$VELMORA_WID" -len 16000000 -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$E2E_DIR/icon.txt"
python3 - "$E2E_DIR/icon.txt" "$icon_dir" <<'PY' || e2e_fail "the window icon is not the icon theme's"
import glob, os, subprocess, sys

text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit("the window has no _NET_WM_ICON: " + text.strip())
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
shown = {}
while values:
    w, h = values[0], values[1]
    if len(values) < 2 + w * h:
        sys.exit(f"the {w}x{h} icon is cut short")
    shown[(w, h)] = values[2:2 + w * h]
    values = values[2 + w * h:]

drawn = {}
for path in glob.glob(os.path.join(sys.argv[2], "hicolor", "*", "apps", "*.png")):
    side = int(path.split(os.sep)[-3].split("x")[0])
    rgba = subprocess.run(["convert", path, "-depth", "8", "RGBA:-"], check=True,
                          capture_output=True).stdout
    drawn[(side, side)] = [rgba[i:i + 4] for i in range(0, len(rgba), 4)]
if sorted(shown) != sorted(drawn):
    sys.exit(f"icon sizes {sorted(shown)}, the icon theme has {sorted(drawn)}")

# Compared as the pixels look, colours weighed by their alpha: the colour of a nearly clear
# pixel means little and rounds freely, the rest may differ by rounding only.
def weighed(r, g, b, a):
    return (r * a / 255, g * a / 255, b * a / 255, a)

for size, pixels in sorted(shown.items()):
    for i, (argb, (r, g, b, a)) in enumerate(zip(pixels, drawn[size])):
        got = weighed(argb >> 16 & 255, argb >> 8 & 255, argb & 255, argb >> 24 & 255)
        want = weighed(r, g, b, a)
        if max(abs(x - y) for x, y in zip(got, want)) > 2:
            sys.exit(f"{size} pixel {i}: {got}, the icon theme has {want}")
print("window icon:", ", ".join(f"{w}x{h}" for w, h in sorted(shown)))
PY

velmora_stop
