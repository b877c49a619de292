#!/usr/bin/env bash
# Robustness soak over the normal build (build/): the save survives a SIGKILL at any
# moment, a full disk is reported, and memory stays flat over many battles.
#   tools/soak.sh            short form (a few seconds; CI runs it)
#   tools/soak.sh --long     300 kill rounds of each kind and 1000 battles
# Each kill round starts a writer (tools/soak's writer, or `xueba sim --campaign`), kills
# it with SIGKILL after a random moment, then checks the save: PRAGMA integrity_check says
# ok, nothing was moved aside, and every write the writer had reported done is there.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=10
battles=60
case "${1:-}" in
  "") ;;
  --long) rounds=300 battles=1000 ;;
  *) echo "usage: $0 [--long]" >&2; exit 2 ;;
esac
# Resident memory may grow this much from the warmed-up process to the last battle.
allowed_growth_kb=2048

build=build
xueba="$build/xueba"
soak="$build/xueba_soak"
if [ ! -x "$xueba" ] || [ ! -x "$soak" ]; then
  echo "soak: build $xueba and $soak first (./test.sh)" >&2
  exit 2
fi
work=$(mktemp -d /tmp/xueba-soak-XXXXXX)
mounted=""
cleanup() {
  if [ -n "$mounted" ]; then umount "$mounted" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
  echo "soak: FAILED: $*" >&2
  exit 1
}

# Kills the background job after 0 to $2 milliseconds.
kill_after_random() {
  local pid="$1" limit_ms="$2"
  sleep "$(awk -v r="$RANDOM" -v l="$limit_ms" 'BEGIN { printf "%.3f", (r % l) / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

check_sound() {
  local save="$1" integrity
  integrity=$(sqlite3 "$save" 'PRAGMA integrity_check')
  [ "$integrity" = ok ] || fail "integrity check of $save: $integrity"
  if compgen -G "$save.corrupt-*" >/dev/null; then fail "$save was moved aside"; fi
}

# A save killed before its table was made is sound and holds nothing yet.
has_table() { [ -n "$(sqlite3 "$1" "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'kv'")" ]; }
stored() {
  has_table "$1" || return 0
  sqlite3 "$1" "SELECT value FROM kv WHERE key = '$2'"
}

# 1. SIGKILL during store writes: every write reported done survived.
save="$work/writes/progress.db"
mkdir -p "$work/writes"
acknowledged=0
for ((round = 1; round <= rounds; ++round)); do
  "$soak" write "$save" >"$work/writes/out" 2>"$work/writes/err" &
  kill_after_random $! 300
  check_sound "$save"
  # The last value reported per key; the stored one may be later (a write in flight).
  while read -r key value; do
    have=$(stored "$save" "$key")
    [ -n "$have" ] && [ "$have" -ge "$value" ] || fail "round $round: $key reported $value, stored '${have}'"
    acknowledged=$((acknowledged + 1))
  done < <(awk '$1 == "done" { last[$2] = $3 } END { for (k in last) print k, last[k] }' "$work/writes/out")
done
writes=0
if has_table "$save"; then writes=$(sqlite3 "$save" 'SELECT total(value) FROM kv'); fi
echo "soak writes: $rounds kill rounds, ${writes%.*} writes landed, $acknowledged last-reported values checked: ok"

# 2. SIGKILL during `sim --campaign`: the save stays sound and a won level stays won.
save="$work/campaign/progress.db"
mkdir -p "$work/campaign"
before=0
for ((round = 1; round <= rounds; ++round)); do
  "$xueba" --no-analytics sim --campaign 3 --save "$save" --seed "$round" >"$work/campaign/out" 2>&1 &
  kill_after_random $! 400
  [ -f "$save" ] || continue  # killed before the save was made
  check_sound "$save"
  progress=$(stored "$save" levelInfo)
  progress=${progress:-0}
  [ "$progress" -ge "$before" ] || fail "round $round: levelInfo went back from $before to $progress"
  won=$(awk '/^battle [0-9]+ level=[0-9]+ result=victory/ { sub("level=", "", $3); if ($3 > w) w = $3 } END { print w + 0 }' "$work/campaign/out")
  if [ "$won" -gt 0 ] && [ "$progress" -le "$won" ]; then fail "round $round: level $won was won, levelInfo is $progress"; fi
  before=$progress
done
echo "soak campaign: $rounds kill rounds, levelInfo reached $before: ok"

# 3. A full disk: the command says that progress was not saved and exits 1.
full="$work/full"
mkdir -p "$full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=256k xueba-soak "$full" 2>/dev/null; then
  mounted="$full"
  "$xueba" --no-analytics sim --level 1 --max-seconds 1 --save "$full/progress.db" >/dev/null
  # Fill what is left but room to open the save (its shared-memory file) and a few writes.
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  truncate -s -64K "$full/filler"
  how="a nearly full 256 KiB tmpfs"
  limit_kb=unlimited
else
  # Without a file system of our own, a file size limit fails the writes the same way.
  how="ulimit -f 48"
  limit_kb=48
fi
set +e
out=$(bash -c 'ulimit -f "$1"; trap "" XFSZ; shift; exec "$@"' soak "$limit_kb" \
  "$xueba" --no-analytics sim --campaign 3 --save "$full/progress.db" 2>&1)
code=$?
set -e
[ "$code" -eq 1 ] || fail "full disk ($how): exit $code, not 1: $out"
grep -q "progress could not be saved" <<<"$out" || fail "full disk ($how): no 'progress could not be saved' in: $out"
echo "soak full disk ($how): exit 1, progress could not be saved: ok"

# 4. Many battles in one process: memory stays flat once the allocator is warm.
line=$("$soak" battles "$battles" assets/data | tail -1)
warm=$(sed -n 's/.*warm=\([0-9]*\).*/\1/p' <<<"$line")
last=$(sed -n 's/.*last=\([0-9]*\).*/\1/p' <<<"$line")
[ -n "$warm" ] && [ -n "$last" ] || fail "battles: no memory figures: $line"
[ $((last - warm)) -le "$allowed_growth_kb" ] || fail "battles: memory grew from $warm KB to $last KB"
echo "soak battles: $battles in one process, resident $warm KB warm, $last KB at the end: ok"
echo "soak: ok"
