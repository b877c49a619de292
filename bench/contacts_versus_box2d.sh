#!/usr/bin/env bash
# Contacts beside Box2D's sensor contacts on its own load: five interleaved rounds, µs per
# step as medians (min-max), and how many times faster ours is.
#   bench/contacts_versus_box2d.sh REFERENCE_FOLDER [BUILD_DIR]
# REFERENCE_FOLDER holds box2d_contacts.cpp (needs libbox2d-dev).
set -euo pipefail
reference=$1
build=${2:-$(dirname "$0")/../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 "$reference/box2d_contacts.cpp" -lbox2d -o "$work/box2d_contacts"
for round in 1 2 3 4 5; do
  "$work/box2d_contacts" 4000 | tee -a "$work/box2d_lines" | grep -o 'ns_per_step=[0-9]*' |
    awk -F= '{print $2 / 1000}' >>"$work/box2d"
  "$build/xueba_bench" --benchmark_filter='TriggersOnReferenceLoad' --benchmark_format=csv 2>/dev/null |
    tee -a "$work/ours_lines" | awk -F, '/TriggersOnReferenceLoad/{print $4}' >>"$work/ours"
done
median() { sort -g "$1" | awk '{v[NR]=$1} END {print v[3], v[1], v[NR]}'; }
read -r bm bl bh < <(median "$work/box2d")
read -r om ol oh < <(median "$work/ours")
tail -n 1 "$work/box2d_lines"
grep TriggersOnReferenceLoad "$work/ours_lines" | tail -n 1
awk -v bm="$bm" -v bl="$bl" -v bh="$bh" -v om="$om" -v ol="$ol" -v oh="$oh" 'BEGIN {
  printf "box2d %.0f (%.0f-%.0f) ours %.0f (%.0f-%.0f) us per step, ours %.1fx faster\n", bm, bl, bh, om, ol, oh, bm / om }'
