#!/usr/bin/env bash
# The store's sets beside SQLite's own floor on the same disk (a bare connection, the same
# journal, sync level and table, one flush per value): five interleaved rounds, medians
# (min-max) in µs, a burst's time spread over its sets.
#   bench/store_versus_sqlite_floor.sh [BUILD_DIR]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for round in 1 2 3 4 5; do
  "$build/xueba_bench" --benchmark_filter='^BM_Sqlite(FloorCommit|Set/|SetBurst)' --benchmark_format=csv 2>/dev/null |
    awk -F, -v w="$work" '/^"BM_Sqlite/ {
      name = $1; gsub(/"|\/real_time|BM_Sqlite/, "", name); n = 1
      if (name ~ /^SetBurst\//) { split(name, part, "/"); n = part[2] }
      gsub(/\//, "_", name)
      print $3 / 1000 / n >> (w "/" name ".wall"); print $4 / 1000 / n >> (w "/" name ".cpu") }'
done
median() { sort -g "$1" | awk '{v[NR]=$1} END {printf "%.1f (%.1f-%.1f)", v[3], v[1], v[NR]}'; }
middle() { sort -g "$1" | awk '{v[NR]=$1} END {print v[3]}'; }
echo "SQLite floor, one flush per value: $(median "$work/FloorCommit.wall") us wall"
for name in Set SetBurst_3 SetBurst_8 SetBurst_32; do
  printf "%-12s per set %s us wall, %s us processor, %.2f of the floor\n" "${name/_/ of }" \
    "$(median "$work/$name.wall")" "$(median "$work/$name.cpu")" \
    "$(awk -v o="$(middle "$work/$name.wall")" -v f="$(middle "$work/FloorCommit.wall")" 'BEGIN {print o / f}')"
done
