#!/usr/bin/env bash
# Installs what is missing, builds, checks the shipped data and runs every test.
#   ./test.sh          build/ (RelWithDebInfo)
#   ./test.sh --asan   build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh --tsan   build-tsan/ under ThreadSanitizer: the battles-on-threads tests and
#                      a threaded balance run
#   ./test.sh --web    build-web/ with emscripten, played in headless Chromium (tools/web.sh)
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

build_dir=build
cmake_extra=()
case "${1:-}" in
  "") ;;
  --asan)
    build_dir=build-asan
    cmake_extra=(-DXUEBA_SANITIZE=ON)
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
    ;;
  --tsan)
    build_dir=build-tsan
    cmake_extra=(-DXUEBA_TSAN=ON)
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
    ;;
  --web)
    exec tools/web.sh --test
    ;;
  *)
    echo "usage: $0 [--asan|--tsan|--web]" >&2
    exit 2
    ;;
esac

xueba_install_missing
xueba_configure "$build_dir" RelWithDebInfo "${cmake_extra[@]}"
cmake --build "$build_dir"

if [[ "$build_dir" == build-tsan ]]; then
  "$build_dir/xueba_tests" --gtest_filter='BattlesSideBySide.*:BattlePool.*:BalanceCommand.TheTableIsTheSameWhateverTheNumberOfWorkers'
  "$build_dir/xueba" balance --levels 1-3 --seeds 2 --jobs 4
  exit 0
fi

# Only once the program offers the command (its help lists it).
if "$build_dir/xueba" --help 2>/dev/null | grep -qE '^ +check-data( |$)'; then
  "$build_dir/xueba" check-data --data assets/data
fi

ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
