#!/usr/bin/env bash
# Draws the pictures of the front page with the game itself: builds the
# optimised build (the game folder and fill_benchmarks) and lets
# fill_benchmarks lead the game, headless and on fixed random seeds, to the
# world map and to the first board of a country, saving each screen as it
# stands. The same code and art draw the same pictures.
#
#   scripts/make-pictures.sh [-b BUILD]     (BUILD: build-rel by default)
#
# Writes docs/pictures/map.png and docs/pictures/board.png (800 x 600),
# reduced to 256 colours by ImageMagick's convert to keep each under 250 KB
# (apt-get install imagemagick). Both are written only once both are drawn.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-rel"
while getopts "b:" o; do case $o in b) build=$OPTARG ;; *) echo "usage: $0 [-b BUILD]" >&2; exit 2 ;; esac; done
shift $((OPTIND - 1))
[ $# -eq 0 ] || { echo "usage: $0 [-b BUILD]" >&2; exit 2; }

command -v convert >/dev/null ||
  { echo "ImageMagick's convert is needed to keep the pictures small: apt-get install imagemagick" >&2; exit 1; }

# The board pictured: the first level of this country (1 Phoenicia .. 7 Troy).
country=3

# A new build folder is made optimised, as the benchmarks' is; one already
# there must be optimised and without sanitizers (the game as players run it).
if [ -f "$build/CMakeCache.txt" ]; then
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  sanitized=$(sed -n 's/^VELMORA_SANITIZE:[A-Z]*=//p' "$build/CMakeCache.txt")
  case "$type" in
    Release | RelWithDebInfo) ;;
    *) echo "$build is a ${type:-default} build: the pictures are drawn by an optimised one (Release or RelWithDebInfo)" >&2; exit 2 ;;
  esac
  case "$sanitized" in
    ON | on | 1 | TRUE | true) echo "$build is built with sanitizers: the pictures are drawn by the game as players run it" >&2; exit 2 ;;
  esac
  cmake -S "$root" -B "$build" -DVELMORA_BENCHMARKS=ON >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=ON >/dev/null
fi
cmake --build "$build" --target fill_benchmarks ||
  { echo "fill_benchmarks did not build in $build (it needs Google Benchmark: scripts/setup.sh)" >&2; exit 1; }

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
# No CPU figures: only the pictures, each taken as its screen stands.
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
  "$build/app/benchmarks/fill_benchmarks" --shots "$shots" --seconds 0 --frames 1 map "level$country" >/dev/null

# 256 colours, without the alpha channel and without dates, so that the same
# screens give the same files.
reduce() {
  convert "$1" -strip -alpha off -colors 256 -define png:compression-level=9 \
    -define png:exclude-chunks=date,time "PNG8:$2"
}
reduce "$shots/map.png" "$shots/map-small.png"
reduce "$shots/level$country.png" "$shots/board-small.png"
mkdir -p "$root/docs/pictures"
mv "$shots/map-small.png" "$root/docs/pictures/map.png"
mv "$shots/board-small.png" "$root/docs/pictures/board.png"
for picture in map board; do
  echo "docs/pictures/$picture.png: $(stat -c %s "$root/docs/pictures/$picture.png") bytes"
done
