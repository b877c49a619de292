#!/usr/bin/env bash
# The window under Xvfb, side by side: first frame, processor time per frame and resident
# memory of each renderer choice, five interleaved rounds, median (min-max).
#   bench/window/figures.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
frames=${2:-300}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -Wall -shared -fPIC "$here/present_probe.c" -o "$work/probe.so" -ldl
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
for round in 1 2 3 4 5; do
  for choice in auto software accelerated; do
    rm -f "$work"/save.db*
    DISPLAY=$display LD_PRELOAD=$work/probe.so FRAMES=$frames \
      "$build/xueba" --no-analytics --save "$work/save.db" --renderer "$choice" 2>&1 |
      sed -n "s/^probe /$choice /p" | tr '\n' ' ' >>"$work/lines"
    echo >>"$work/lines"
  done
done
for choice in auto software accelerated; do
  for figure in first_frame_ms cpu_ms_per_frame rss_mb; do
    grep "^$choice " "$work/lines" | grep -o "$figure=[0-9.]*" | cut -d= -f2 | sort -n |
      awk -v c="$choice" -v f="$figure" '{v[NR]=$1} END {printf "%-11s %-16s %8.1f (%.1f-%.1f)\n", c, f, v[3], v[1], v[NR]}'
  done
done
