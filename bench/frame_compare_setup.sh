#!/usr/bin/env bash
# Installs what bench/frame_compare.sh compares against: ImageMagick, the libvips command line
# tools and its C library's headers (for vips_frame.cpp), and libjpeg-turbo's djpeg, only those
# missing. A benchmark dependency, never the product's (see
# scripts/install-deps). Runs as root with apt-get, otherwise through sudo.
set -euo pipefail

packages=(imagemagick libvips-tools libvips-dev libjpeg-turbo-progs pkg-config g++)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "frame_compare_setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
