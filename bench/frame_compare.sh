#!/usr/bin/env bash
# Framing a 24-megapixel JPEG into a 10X8 JPEG. First the plain job, the photo fitted to the
# frame's opening, at 100 ppi (1000 x 800) and at 300 ppi (3000 x 2400): velmora-cli frame
# against the same job done with libvips' C API (vips_frame.cpp: shrink-on-load thumbnail to the
# box, composite the frame, JPEG save), and at 100 ppi against decoding the photo alone with
# `djpeg -scale 1/4`, each pair run in turn, with the median of the pairs' ratios. Then with a turn and a line of text at 100 ppi: against
# ImageMagick's convert (resize, rotate, composite the frame PNG, annotate) and the libvips tools
# (vipsthumbnail's shrink-on-load, rotate, composite). Then 16 such photos: one velmora-cli
# command against the other two run one photo per core. Reports whole-process wall time and peak
# RSS (/usr/bin/time -v), the median of RUNS.
#
# usage: bench/frame_compare.sh VELMORA_CLI [RUNS]
# VELMORA_CLI is build/app/velmora-cli, beside the default frame packs velmora-art draws.
set -euo pipefail

cli=$(realpath "$1")
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
"$here/frame_compare_setup.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings of its own: the tool then uses its own folder as the install directory.
export XDG_CONFIG_HOME="$work/config"
font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
text="Summer 2026"
angle=3
cores=$(nproc)

echo "making the 24-megapixel photo and the frame picture..."
convert -seed 24 -size 6000x4000 plasma:fractal -blur 0x1 -quality 92 "$work/photo.jpg"
pack="$(dirname "$cli")/10X8/Classic Wood"
"$cli" pak decode "$pack/frame.pak" oak.png "$work/frame.png" >/dev/null
# The libvips program gets the frame at the picture's size: at 300 ppi the pack's print-size
# picture where it has one, else the screen-size one enlarged beforehand (not timed).
if [ -f "$pack/print.pak" ]; then
  "$cli" pak decode "$pack/print.pak" oak.png "$work/frame300.png" >/dev/null
else
  vips resize "$work/frame.png" "$work/frame300.png" 3 --kernel lanczos3
fi
# The photo covers the frame's opening grown by a pixel on every side, as velmora-cli fits it:
# the opening is the box of the frame's pixels that are not fully opaque.
read -r open_w open_h open_x open_y < <(convert "$work/frame.png" -alpha extract -negate -trim \
  -format '%w %h %X %Y\n' info: | tr -d '+')
box100="$((open_x - 1)) $((open_y - 1)) $((open_w + 2)) $((open_h + 2))"
box300="$((3 * (open_x - 1))) $((3 * (open_y - 1))) $((3 * (open_w + 2))) $((3 * (open_h + 2)))"
g++ -O2 -o "$work/vips_frame" "$here/vips_frame.cpp" $(pkg-config --cflags --libs vips)
mkdir -p "$work/many"
for i in $(seq -w 1 16); do cp "$work/photo.jpg" "$work/many/photo$i.jpg"; done

velmora_frame() {  # OUTDIR PHOTO...
  local out=$1
  shift
  "$cli" frame "$@" --pack "Classic Wood" --frame oak --format 10X8 --ppi 100 \
    --rotate "$angle" --text "$text" --quality 90 --out "$out"
}
magick_one() {  # PHOTO OUT.jpg
  convert "$1" -resize '1000x666!' -background black -rotate "$angle" -gravity center \
    -extent 1000x800 "$work/frame.png" -composite -font "$font" -pointsize 34 -fill black \
    -annotate +0+0 "$text" -quality 90 "$2"
}
vips_one() {  # PHOTO OUT.jpg
  local t
  t=$(mktemp -d -p "$work")
  vipsthumbnail "$1" --size '1000x666!' -o "$t/thumb.v"
  vips rotate "$t/thumb.v" "$t/rot.v" "$angle"
  vips gravity "$t/rot.v" "$t/placed.v" centre 1000 800
  vips composite2 "$t/placed.v" "$work/frame.png" "$t/framed.v" over
  vips text "$t/ink.v" "$text" --rgba --fontfile "$font" --font "Liberation Sans 34"
  vips composite2 "$t/framed.v" "$t/ink.v" "$t/texted.v" over --x 400 --y 380
  vips flatten "$t/texted.v" "$t/flat.v"
  vips jpegsave "$t/flat.v" "$2" --Q 90
  rm -rf "$t"
}
velmora_plain() {  # PPI
  "$cli" frame "$work/photo.jpg" --pack "Classic Wood" --frame oak --format 10X8 --ppi "$1" \
    --quality 90 --out "$work/out-plain-$1"
}
export -f velmora_frame velmora_plain magick_one vips_one
export cli work font text angle

# One run of the command: its wall seconds (timed here to the millisecond: /usr/bin/time tells
# only hundredths) and its peak RSS in KB.
run_once() {
  local log="$work/time.log" start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$log" bash -c "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(awk -v ns=$((end - start)) 'BEGIN {printf "%.3f", ns / 1e9}')" \
    "$(awk -F': ' '/Maximum resident/ {print $2}' "$log")"
}

median() {  # VALUES...
  printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

# Runs the command RUNS times; prints the median wall seconds and the largest peak RSS in MB.
measure() {
  local walls=() peak=0 wall rss
  for _ in $(seq "$runs"); do
    read -r wall rss <<<"$(run_once "$1")"
    walls+=("$wall")
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  echo "$(median "${walls[@]}") $((peak / 1024))"
}

# Runs the two commands in turn RUNS times, so that a machine whose speed drifts slows both
# alike; prints each one's "median peak" and the median of the pairs' wall-time ratios (A / B).
measure_pair() {  # A B
  local walls_a=() walls_b=() ratios=() peak_a=0 peak_b=0 wall_a wall_b rss
  for _ in $(seq "$runs"); do
    read -r wall_a rss <<<"$(run_once "$1")"
    walls_a+=("$wall_a")
    [ "$rss" -gt "$peak_a" ] && peak_a=$rss
    read -r wall_b rss <<<"$(run_once "$2")"
    walls_b+=("$wall_b")
    [ "$rss" -gt "$peak_b" ] && peak_b=$rss
    ratios+=("$(awk -v a="$wall_a" -v b="$wall_b" 'BEGIN {printf "%.3f", a / b}')")
  done
  echo "$(median "${walls_a[@]}") $((peak_a / 1024)) $(median "${walls_b[@]}")" \
    "$((peak_b / 1024)) $(median "${ratios[@]}")"
}

report() {  # NAME "median peak" [PHOTOS]
  read -r wall peak <<<"$2"
  if [ -n "${3:-}" ]; then
    printf '  %-28s %7.3f s  %6d MB peak  %6.1f photos/s\n' "$1" "$wall" "$peak" \
      "$(awk -v n="$3" -v w="$wall" 'BEGIN {print n / w}')"
  else
    printf '  %-28s %7.3f s  %6d MB peak\n' "$1" "$wall" "$peak"
  fi
}

echo "one 24-megapixel photo fitted into the frame of a 10X8 JPEG (median of $runs runs, each pair in turn):"
read -r plain100 peak100 vips100 vpeak100 ratio100 <<<"$(measure_pair "velmora_plain 100" \
  "'$work/vips_frame' '$work/photo.jpg' '$work/frame.png' '$work/vf100.jpg' 1000 800 $box100 90")"
read -r again100 again_peak djpeg djpeg_peak ratio_djpeg <<<"$(measure_pair "velmora_plain 100" \
  "djpeg -scale 1/4 -outfile '$work/quarter.ppm' '$work/photo.jpg'")"
read -r plain300 peak300 vips300 vpeak300 ratio300 <<<"$(measure_pair "velmora_plain 300" \
  "'$work/vips_frame' '$work/photo.jpg' '$work/frame300.png' '$work/vf300.jpg' 3000 2400 $box300 90")"
report "velmora-cli frame, 100 ppi" "$plain100 $peak100"
report "libvips C API, 1000 x 800" "$vips100 $vpeak100"
report "velmora-cli frame, 100 ppi" "$again100 $again_peak"
report "djpeg -scale 1/4 (decode)" "$djpeg $djpeg_peak"
report "velmora-cli frame, 300 ppi" "$plain300 $peak300"
report "libvips C API, 3000 x 2400" "$vips300 $vpeak300"
echo "  velmora-cli / libvips (median of the pairs): $ratio100 at 100 ppi, $ratio300 at 300 ppi;" \
  "velmora-cli at 100 ppi / djpeg: $ratio_djpeg"

echo "one 24-megapixel photo into a 10X8 JPEG with frame, turn and text (median of $runs runs):"
report "velmora-cli frame" "$(measure "velmora_frame '$work/out-velmora' '$work/photo.jpg'")"
report "libvips (8 commands)" "$(measure "vips_one '$work/photo.jpg' '$work/vips.jpg'")"
report "ImageMagick convert" "$(measure "magick_one '$work/photo.jpg' '$work/magick.jpg'")"

echo "16 such photos ($cores cores):"
report "velmora-cli frame, one run" \
  "$(measure "velmora_frame '$work/out-many' '$work'/many/*.jpg")" 16
report "libvips, a photo per core" "$(measure "ls '$work'/many/*.jpg | xargs -P $cores -I{} \
  bash -c 'vips_one {} {}.vips.jpg'")" 16
report "ImageMagick, a photo per core" "$(measure "ls '$work'/many/*.jpg | xargs -P $cores -I{} \
  bash -c 'magick_one {} {}.magick.jpg'")" 16
