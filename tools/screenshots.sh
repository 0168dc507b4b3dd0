#!/usr/bin/env bash
# Pictures of every Omvik Tools window for the documentation.
#
# Builds the screenshot tool (omvik-screenshots, built beside the program
# but not part of it) when needed and runs it on a virtual X display: it
# starts the program as omvik does, opens each window with a worked example,
# saves one PNG per window and ends. The pictures go to docs/screenshots/.
#
#   tools/screenshots.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/screenshots"

[[ -f "$build/build.ninja" || -f "$build/Makefile" ]] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2 --target omvik-screenshots

if ! command -v xvfb-run >/dev/null; then
    echo "screenshots.sh: xvfb-run is needed (Debian package xvfb)" >&2
    exit 1
fi

# The tour reads the data files but writes nothing beside them; a scratch
# copy of the program folder keeps the build tree's DEFAULT.TXT untouched all
# the same.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -a "$build/bin/." "$scratch/"
mkdir -p "$out"
rm -f "$out"/*.png

# A message box the tour did not expect would wait for a click forever.
timeout 180 xvfb-run -a -s "-screen 0 1280x800x24" "$scratch/omvik-screenshots" "$out"
ls -1 "$out"
