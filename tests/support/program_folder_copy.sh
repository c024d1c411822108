#!/usr/bin/env bash
# A test's own program folder, so that nothing a test runs writes into the build's: a program's
# folder is its install directory when no settings name one, where it keeps projects, pack
# thumbnail caches, scratch and output files.
#   program_folder_copy.sh FROM TO              the executables of program folder FROM copied
#                                               into TO (their folder is then TO) and its data
#                                               mirrored there
#   program_folder_copy.sh --data-only FROM TO  the data alone: an install directory for
#                                               InstallPath
# The data (art, help, the formats' packs) is mirrored as real folders with a link to every
# file: the program reads the built files through the links, while what it writes (a pack's
# TAGS folder, a file replaced by renaming over its path) stays in TO.
set -euo pipefail
executables=yes
if [ "${1:-}" = --data-only ]; then
    executables=
    shift
fi
[ $# -eq 2 ] || { echo "usage: program_folder_copy.sh [--data-only] FROM TO" >&2; exit 2; }
from=$(cd "$1" && pwd)
to=$2
mkdir -p "$to"
if [ -n "$executables" ]; then
    find "$from" -maxdepth 1 -type f -perm -u+x -exec cp -p {} "$to/" \;
fi
for folder in GameArt help 8X10 10X8 4X6 6X4; do
    [ ! -d "$from/$folder" ] || cp -r --symbolic-link "$from/$folder" "$to/"
done
