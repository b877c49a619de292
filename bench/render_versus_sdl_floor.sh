#!/usr/bin/env bash
# The drawn full-load frame beside SDL's software floor on equal terms (offscreen, no
# emulated window texture): the reference program and the same floor inside our bench
# process, five interleaved rounds, ms per frame as medians (min-max), and the ratio.
#   bench/render_versus_sdl_floor.sh REFERENCE_FOLDER [BUILD_DIR] [WIDTH HEIGHT]
# REFERENCE_FOLDER holds sdl_floor.cpp (needs libsdl2-dev).
set -euo pipefail
reference=$1
build=${2:-$(dirname "$0")/../build}
width=${3:-1080}
height=${4:-1920}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 "$reference/sdl_floor.cpp" $(sdl2-config --cflags --libs) -o "$work/sdl_floor"
export SDL_VIDEODRIVER=offscreen
for round in 1 2 3 4 5; do
  "$work/sdl_floor" "$width" "$height" 4000 | grep -o 'ms_per_frame=[0-9.]*' | cut -d= -f2 >>"$work/reference"
  "$build/xueba_bench" --benchmark_filter="^(DrawFullLoad|SdlFloor)/$width/$height" --benchmark_format=csv 2>/dev/null |
    awk -F, -v w="$work" '/^"DrawFullLoad/{print $3 >> (w "/ours")} /^"SdlFloor/{print $3 >> (w "/floor_in_bench")}'
done
median() { sort -g "$1" | awk '{v[NR]=$1} END {printf "%.2f %.2f %.2f\n", v[3], v[1], v[NR]}'; }
read -r rm rl rh < <(median "$work/reference")
read -r fm fl fh < <(median "$work/floor_in_bench")
read -r om ol oh < <(median "$work/ours")
awk -v s="${width}x$height" -v rm="$rm" -v rl="$rl" -v rh="$rh" -v fm="$fm" -v fl="$fl" -v fh="$fh" \
    -v om="$om" -v ol="$ol" -v oh="$oh" 'BEGIN {
  printf "%s reference floor %.2f (%.2f-%.2f) floor in bench %.2f (%.2f-%.2f) ours %.2f (%.2f-%.2f) ms per frame\n",
         s, rm, rl, rh, fm, fl, fh, om, ol, oh
  printf "ours / reference floor %.2fx, ours / floor in bench %.2fx\n", om / rm, om / fm }'
