#!/usr/bin/env bash
# The window under Xvfb, side by side: first frame (wall and processor time from the
# program's start to the first picture shown), processor time per frame, resident
# memory and its peak for each renderer choice, five interleaved rounds, median (min-max).
#   bench/window/figures.sh [BUILD_DIR] [FRAMES] [LEVEL]
# Without LEVEL the window stays on its start screen; with it, a save at that campaign
# level is made and the start button pressed, so the frames are of the level's battle.
# WINDOW_DISPLAY=:N uses a running X server instead of starting Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
frames=${2:-300}
level=${3:-}
work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -Wall -shared -fPIC "$here/present_probe.c" -o "$work/probe.so" -ldl
display=${WINDOW_DISPLAY:-}
if [ -z "$display" ]; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
# A save whose campaign stands at the level, the first game already behind it.
prepare_save() {
  rm -f "$work"/save.db*
  [ -n "$level" ] || return 0
  "$build/xueba" sim --level 1 --save "$work/save.db" --max-seconds 1 >/dev/null 2>&1
  sqlite3 "$work/save.db" "INSERT OR REPLACE INTO kv VALUES ('levelInfo', $level), ('maxlevel', $level),
    ('unlocklevel', $level), ('isfirstgame', 1)"
}
# Presses the start button (centred, two thirds down) once the window shows.
press_start() {
  local pid=$1 window=""
  for _ in $(seq 50); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || return 0
  sleep 1
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
  # The pointer enters the window before it presses, as a hand would.
  DISPLAY=$display xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 657 / 1000))
  sleep 0.3
  DISPLAY=$display xdotool click 1
}
for round in 1 2 3 4 5; do
  for choice in auto software accelerated; do
    prepare_save
    DISPLAY=$display LD_PRELOAD=$work/probe.so FRAMES=$frames \
      "$build/xueba" --no-analytics --save "$work/save.db" --renderer "$choice" 2>"$work/err" &
    pid=$!
    [ -z "$level" ] || press_start "$pid"
    wait "$pid" || true
    sed -n "s/^probe /$choice /p" "$work/err" | tr '\n' ' ' >>"$work/lines"
    echo >>"$work/lines"
  done
done
for choice in auto software accelerated; do
  for figure in first_frame_ms first_frame_cpu_ms cpu_ms_per_frame rss_mb peak_rss_mb; do
    grep "^$choice " "$work/lines" | grep -o " $figure=[0-9.]*" | cut -d= -f2 | sort -n |
      awk -v c="$choice" -v f="$figure" '{v[NR]=$1} END {printf "%-11s %-18s %8.1f (%.1f-%.1f)\n", c, f, v[3], v[1], v[NR]}'
  done
done
