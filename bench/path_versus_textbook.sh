#!/usr/bin/env bash
# Path search beside the textbook breadth-first search on its own grids and pairs: five
# interleaved rounds, routes per second as medians (min-max), and their ratio.
#   bench/path_versus_textbook.sh REFERENCE_FOLDER [BUILD_DIR]
# REFERENCE_FOLDER holds bfs_grid.cpp, the textbook search.
set -euo pipefail
reference=$1
build=${2:-$(dirname "$0")/../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 "$reference/bfs_grid.cpp" -o "$work/bfs_grid"
for round in 1 2 3 4 5; do
  "$work/bfs_grid" 10 15 | grep -o 'routes_per_s=[0-9]*' | cut -d= -f2 >>"$work/textbook_10x15"
  "$work/bfs_grid" 99 99 20000 | grep -o 'routes_per_s=[0-9]*' | cut -d= -f2 >>"$work/textbook_99x99"
  "$build/xueba_bench" --benchmark_filter='PathSearchTextbookLoad' --benchmark_counters_tabular=true 2>/dev/null |
    awk -v w="$work" '/TextbookLoad\/10\//{print $(NF) >> (w "/ours_10x15")} /TextbookLoad\/99\//{print $(NF) >> (w "/ours_99x99")}'
done
median() { sed 's/M\/s$/e6/; s/k\/s$/e3/; s/\/s$//' "$1" | awk '{printf "%.0f\n", $1}' | sort -n | awk '{v[NR]=$1} END {print v[3], v[1], v[NR]}'; }
for grid in 10x15 99x99; do
  read -r tm tl th < <(median "$work/textbook_$grid")
  read -r om ol oh < <(median "$work/ours_$grid")
  awk -v g="$grid" -v tm="$tm" -v tl="$tl" -v th="$th" -v om="$om" -v ol="$ol" -v oh="$oh" 'BEGIN {
    printf "%s textbook %d (%d-%d) ours %d (%d-%d) routes/s, ratio %.2f\n", g, tm, tl, th, om, ol, oh, om / tm }'
done
