#!/usr/bin/env bash
# Writes the seed corpus of the "picture" fuzz target: tiny pictures of every format the
# decoder accepts, one JPEG with an EXIF orientation, and one header claiming too large a size.
# Run from anywhere; needs ImageMagick (installed by scripts/install-deps).
set -euo pipefail
out="$(cd "$(dirname "$0")/../fuzz" && pwd)/corpus/picture"
mkdir -p "$out"
rm -f "$out"/*

# A 4 x 4 picture: two colours and a transparent corner, so palettes and alpha are exercised.
pattern=(-size 4x4 xc:red -fill blue -draw "point 1,1" -draw "point 2,2")
convert "${pattern[@]}" -strip "$out/tiny.png"
convert "${pattern[@]}" -alpha set -fill none -draw "color 3,3 point" -strip "$out/alpha.png"
# The frame packs' kind of PNG, which has a decoder of its own: 8-bit RGBA (alpha 0, half and
# whole) and RGB with no chunks but header, image data and end; odd widths, varied rows.
plain=(-size 7x5 gradient:red-blue -fill "rgba(0,255,0,0.5)" -draw "point 3,1" -strip
  -define png:exclude-chunks=all)
convert "${plain[@]}" -alpha set -fill none -draw "color 5,3 point" PNG32:"$out/plain_rgba.png"
convert "${plain[@]}" PNG24:"$out/plain_rgb.png"
convert "${pattern[@]}" -strip -quality 80 "$out/tiny.jpg"
# The same JPEG with an EXIF segment (orientation 6: turn clockwise) spliced after its SOI.
{
  head -c 2 "$out/tiny.jpg"
  printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08'
  printf '\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
  tail -c +3 "$out/tiny.jpg"
} > "$out/rotated.jpg"
convert "${pattern[@]}" -strip BMP3:"$out/tiny.bmp"
convert "${pattern[@]}" -strip -colors 4 "$out/tiny.gif"
convert "${pattern[@]}" -strip -compress none "$out/tiny.tif"
convert "${pattern[@]}" -strip -define webp:lossless=true "$out/tiny.webp"

# A PNG signature and header claiming 40000 x 40000 pixels, nothing after it.
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x9c\x40\x00\x00\x9c\x40\x08\x02\x00\x00\x00' \
  > "$out/huge_header.png"
crc=$(python3 -c "import zlib,sys; d=open(sys.argv[1],'rb').read()[12:29]; print('%08x' % zlib.crc32(d))" "$out/huge_header.png")
printf "\\x${crc:0:2}\\x${crc:2:2}\\x${crc:4:2}\\x${crc:6:2}" >> "$out/huge_header.png"

ls -l "$out"
