#!/usr/bin/env bash
# Writes the seed corpus of the "jpeg_rows" fuzz target: small JPEGs, each after the byte that
# chooses the scale (0: 1/8, 1: 1/4, 2: 1/2, 3: full, 4: none). A baseline and a progressive
# one, one with an upright EXIF block, one turned by it (in its first directory or its second),
# and a grey one.
# Run from anywhere; needs ImageMagick (installed by scripts/install-deps).
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)/corpus/jpeg_rows"
mkdir -p "$out"
rm -f "$out"/*
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A 20 x 12 picture: a gradient with a few marks, so the scaled reads have something to keep.
pattern=(-size 20x12 gradient:red-blue -fill yellow -draw "rectangle 3,2 8,6" -fill white
         -draw "point 15,9")
convert "${pattern[@]}" -strip -quality 80 "$work/baseline.jpg"
convert "${pattern[@]}" -strip -quality 80 -interlace JPEG "$work/progressive.jpg"
convert "${pattern[@]}" -strip -colorspace Gray -quality 80 "$work/grey.jpg"

# A JPEG with an EXIF segment of the given orientation spliced after its SOI.
with_exif() {
  head -c 2 "$work/baseline.jpg"
  printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08'
  printf "\\x00\\x01\\x01\\x12\\x00\\x03\\x00\\x00\\x00\\x01\\x00\\x0$1\\x00\\x00\\x00\\x00\\x00\\x00"
  tail -c +3 "$work/baseline.jpg"
}

# The same with the orientation in a second directory (a thumbnail's) after one with a maker.
with_exif_second() {
  head -c 2 "$work/baseline.jpg"
  printf '\xff\xe1\x00\x34Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08'
  printf '\x00\x01\x01\x0f\x00\x02\x00\x00\x00\x03ab\x00\x00\x00\x00\x00\x1a'
  printf "\\x00\\x01\\x01\\x12\\x00\\x03\\x00\\x00\\x00\\x01\\x00\\x0$1\\x00\\x00\\x00\\x00\\x00\\x00"
  tail -c +3 "$work/baseline.jpg"
}

seed() {  # name, scale byte, then the command writing the JPEG
  local name="$1" scale="$2"
  shift 2
  { printf "\\x0$scale"; "$@"; } > "$out/$name"
}
seed baseline_half.bin 2 cat "$work/baseline.jpg"
seed baseline_none.bin 4 cat "$work/baseline.jpg"
seed progressive_eighth.bin 0 cat "$work/progressive.jpg"
seed exif_upright_full.bin 3 with_exif 1
seed exif_turned_quarter.bin 1 with_exif 6
seed exif_second_directory_half.bin 2 with_exif_second 6
seed grey_half.bin 2 cat "$work/grey.jpg"

ls -l "$out"
