#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan into build-fuzz/ and runs
# every target at once for SECONDS each (default 60), seeded with the shipped data and the
# kept cases of tests/fixtures/fuzz/. A find stops with exit 1 and names the input, which
# goes into build-fuzz/finds/TARGET/; minimise it with the program's -minimize_crash=1 and
# keep it under tests/fixtures/fuzz/TARGET/, where the regression test runs it.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi
source tools/setup.sh
XUEBA_PACKAGES+=("${XUEBA_FUZZ_PACKAGES[@]}")
xueba_install_missing

targets=(map name_table settings json_string save_rows data_folder)
build_dir=build-fuzz
started=$SECONDS
xueba_configure "$build_dir" RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DXUEBA_SANITIZE=ON -DXUEBA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build_dir" --target "${targets[@]/#/fuzz_}"
echo "fuzz build: $((SECONDS - started)) s"

# The seeds of each target: what the shipped data holds of its kind, and the kept cases.
seeds_of() {
  case "$1" in
    map) echo assets/data/maps tests/fixtures/fuzz/map ;;
    name_table) echo "$build_dir/seeds/name_table" tests/fixtures/fuzz/name_table ;;
    *) echo "tests/fixtures/fuzz/$1" ;;
  esac
}
mkdir -p "$build_dir/seeds/name_table"
cp assets/data/name.csv "$build_dir/seeds/name_table/"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

started=$SECONDS
pids=()
for target in "${targets[@]}"; do
  corpus="$build_dir/corpus/$target"
  finds="$build_dir/finds/$target"
  mkdir -p "$corpus" "$finds"
  # -len_control=0: the slow targets would otherwise take many minutes to try longer inputs.
  options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -len_control=0 -print_final_stats=1
           -artifact_prefix="$finds/")
  if [ -f "fuzz/dict/$target.dict" ]; then options+=(-dict="fuzz/dict/$target.dict"); fi
  # shellcheck disable=SC2046
  "$build_dir/fuzz_$target" "${options[@]}" "$corpus" $(seeds_of "$target") >"$build_dir/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then status=ok; else status=FOUND; failed=1; fi
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$build_dir/$target.log" | grep -o '[0-9]*$' || echo 0)
  echo "fuzz $target: $status, $runs runs in $seconds s (log: $build_dir/$target.log)"
  if [ "$status" = FOUND ]; then
    grep -aE 'ERROR|fuzz [a-z_]*:|SUMMARY|Test unit written' "$build_dir/$target.log" | head -20
  fi
done
echo "fuzz runs: $((SECONDS - started)) s"
exit "$failed"
