#!/usr/bin/env bash
# Framing a 24-megapixel JPEG into a 10X8 JPEG (1000 x 800) with a frame and a line of text:
# velmora-cli frame against ImageMagick's convert (resize, rotate, composite the frame PNG,
# annotate) and the libvips tools (vipsthumbnail's shrink-on-load, rotate, composite), side by
# side. Then 16 such photos: one velmora-cli command against the other two run one photo per
# core. Reports whole-process wall time and peak RSS (/usr/bin/time -v), the median of RUNS.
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
"$cli" pak decode "$(dirname "$cli")/10X8/Classic Wood/frame.pak" oak.png "$work/frame.png" >/dev/null
mkdir -p "$work/many"
for i in $(seq -w 1 16); do cp "$work/photo.jpg" "$work/many/photo$i.jpg"; done

velmora_frame() {  # OUTDIR PHOTO...
  local out=$1
  shift
  "$cli" frame "$@" --pack "Classic Wood" --frame oak --format 10X8 --rotate "$angle" \
    --text "$text" --quality 90 --out "$out"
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
export -f velmora_frame magick_one vips_one
export cli work font text angle

# Runs the command RUNS times; prints the median wall seconds and the largest peak RSS in MB.
measure() {
  local walls=() peak=0 log="$work/time.log"
  for _ in $(seq "$runs"); do
    /usr/bin/time -v -o "$log" bash -c "$1" >/dev/null 2>&1
    walls+=("$(awk -F': ' '/Elapsed/ {n = split($2, p, ":"); s = 0;
                for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$log")")
    local rss
    rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$log")
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  local median
  median=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  echo "$median $((peak / 1024))"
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

echo "one 24-megapixel photo into a 10X8 JPEG with frame and text (median of $runs runs):"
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
