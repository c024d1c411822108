#!/usr/bin/env bash
# The installed layout: `cmake --install` into a scratch prefix, then velmora-cli as two new
# users with fresh HOMEs. The four shipped packs are listed, a pack's thumbnail cache and a pack
# the user makes land in the user's own folder, nothing under the prefix changes, and the
# second user sees nothing of the first.
set -euo pipefail
build=$1
work=$(mktemp -d -t velmora-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/velmora bin/velmora-cli share/velmora/GameArt/Game.Pak share/velmora/help/index.html \
    "share/velmora/10X8/Classic Wood/frame.pak" "share/velmora/10X8/Classic Wood/print.pak" \
    share/applications/org.velmora.Velmora.desktop share/metainfo/org.velmora.Velmora.metainfo.xml \
    share/icons/hicolor/256x256/apps/org.velmora.Velmora.png share/man/man1/velmora.1.gz \
    share/man/man1/velmora-cli.1.gz; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -z "$(find "$prefix" -name TAGS -o -name MyFrames)" ] || fail "caches or projects were installed"

tree() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | sort); }
tree >"$work/before"

# As a user with a fresh HOME and no XDG variables: the defaults under HOME.
as_user() {
    local home=$1
    shift
    env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen ${QT_LOGGING_RULES:+QT_LOGGING_RULES="$QT_LOGGING_RULES"} \
        "$prefix/bin/velmora-cli" "$@"
}
first="$work/first"
second="$work/second"
mkdir -p "$first" "$second"
data="$first/.local/share/velmora"

packs=$(as_user "$first" packs | cut -f1)
[ "$packs" = "$(printf 'Classic Wood\nGallery Mats\nGilded & Metal\nSeasons & Celebrations')" ] ||
    fail "packs listed: $packs"
as_user "$first" settings | grep -qx "InstallDirectory=$data/" || fail "the user's folder is not $data"
as_user "$first" settings | grep -qx "SharedDirectory=$prefix/share/velmora/" ||
    fail "the shared folder is not $prefix/share/velmora"

as_user "$first" index "Classic Wood" >/dev/null
[ -n "$(ls "$data/6X4/Classic Wood/TAGS")" ] || fail "no thumbnail cache in the user's folder"
for archive in frame.pak print.pak; do
    [ -L "$data/6X4/Classic Wood/$archive" ] || fail "the shipped $archive was copied, not linked"
done
# Saving at the print size reads the shipped print.pak through its link.
convert -size 1600x1200 xc:skyblue "$work/photo.jpg"
log=$(QT_LOGGING_RULES=velmora.output.warning=true as_user "$first" frame "$work/photo.jpg" \
    --pack "Classic Wood" --frame walnut --out "$work/framed" --ppi 300 2>&1 >/dev/null) ||
    fail "framing at 300 ppi failed: $log"
! grep -q "enlarged" <<<"$log" || fail "the shipped print.pak was not read: $log"
[ "$(identify -format %wx%h "$work/framed/photo_framed.jpg")" = 3000x2400 ] ||
    fail "the picture framed at 300 ppi is not 3000 x 2400"

# A pack the user makes: four formats of one frame, each a PNG with a clear opening.
src="$work/mine"
for format in 8X10:800x1000 10X8:1000x800 4X6:400x600 6X4:600x400; do
    folder=${format%%:*}
    size=${format#*:}
    mkdir -p "$src/$folder"
    w=${size%x*}
    h=${size#*x}
    convert -size "$size" xc:sienna \( -size "$((w / 2))x$((h / 2))" xc:none \) \
        -geometry "+$((w / 4))+$((h / 4))" -compose copy -composite "PNG32:$src/$folder/plain.png"
done
as_user "$first" make-pack "$src" "Mine" >/dev/null || fail "make-pack failed"
[ -f "$data/6X4/Mine/frame.pak" ] || fail "make-pack did not write into the user's folder"
as_user "$first" packs | cut -f1 | grep -qx Mine || fail "the user's pack is not listed"

tree >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the prefix changed"

# The second user: the shipped packs, none of the first user's.
as_user "$second" packs | cut -f1 | grep -qx "Classic Wood" || fail "the second user has no packs"
! as_user "$second" packs | cut -f1 | grep -qx Mine || fail "the second user sees the first's pack"
[ ! -e "$second/.local/share/velmora/6X4/Classic Wood/TAGS" ] ||
    fail "the second user shares the first's cache"

# A pack added to the prefix appears on the next start; one removed leaves no folder behind.
cp -r "$prefix/share/velmora/6X4/Classic Wood" "$prefix/share/velmora/6X4/Extra"
as_user "$first" packs | cut -f1 | grep -qx Extra || fail "a pack added to the prefix is not listed"
rm -r "$prefix/share/velmora/6X4/Classic Wood"
! as_user "$first" packs | cut -f1 | grep -qx "Classic Wood" || fail "a removed pack is still listed"
echo "installed layout: ok"
