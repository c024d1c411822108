#!/usr/bin/env bash
# The Debian package: CPack builds velmora_VERSION-1_amd64.deb from the build; its file list
# has the layout the program expects and nothing a run leaves behind, and its dependencies were
# computed from the binaries. The package stays in OUT for the end-to-end test.
set -euo pipefail
build=$1
out=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out.log" 2>&1 || {
    cat "$out.log" >&2
    fail "cpack failed"
}
deb=$(ls "$out"/velmora_*-1_amd64.deb)
[ "$(basename "$deb")" = "velmora_$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")/\1/p' \
    "$build/CPackConfig.cmake")-1_amd64.deb" ] || fail "unexpected package name $deb"

files=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for f in ./usr/bin/velmora ./usr/bin/velmora-cli ./usr/share/velmora/GameArt/Game.Pak \
    "./usr/share/velmora/6X4/Classic Wood/frame.pak" "./usr/share/velmora/6X4/Classic Wood/tag.bmp" \
    "./usr/share/velmora/6X4/Classic Wood/print.pak" "./usr/share/velmora/10X8/Classic Wood/print.pak" \
    "./usr/share/velmora/8X10/Classic Wood/frame.pak" ./usr/share/velmora/help/index.html \
    ./usr/share/applications/org.velmora.Velmora.desktop \
    ./usr/share/metainfo/org.velmora.Velmora.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/org.velmora.Velmora.png \
    ./usr/share/man/man1/velmora.1.gz ./usr/share/man/man1/velmora-cli.1.gz \
    ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.Debian.gz; do
    grep -qxF "$f" <<<"$files" || fail "not in the package: $f"
done
! grep -E '/(TAGS|MyFrames)/|/lib/velmora/' <<<"$files" || fail "the package holds run files"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6network6 libsndfile1 libc6 qt6-qpa-plugins; do
    grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "not in section graphics"

# The changelog's newest entry is this version, and every package field and document names the
# same contact.
root="$out/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/velmora/changelog.Debian.gz")
entry=$(head -n 1 <<<"$changelog")
[ "$entry" = "velmora ($version) unstable; urgency=medium" ] ||
    fail "the changelog's newest entry is \"$entry\", the package is $version"
contact=$(dpkg-deb -f "$deb" Maintainer)
grep -qF -- "-- $contact  " <<<"$changelog" ||
    fail "the changelog is not signed by $contact"
grep -qxF "Upstream-Contact: $contact" "$root/usr/share/doc/velmora/copyright" ||
    fail "the copyright file names another contact"
grep -qF "<update_contact>$(sed 's/.*<\(.*\)>/\1/' <<<"$contact")</update_contact>" \
    "$root/usr/share/metainfo/org.velmora.Velmora.metainfo.xml" ||
    fail "the metainfo names another contact"
rm -rf "$root"
echo "package: $deb"
