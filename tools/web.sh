#!/usr/bin/env bash
# The game for phone browsers: build-web/xueba.html with its .js, .wasm and .data (the
# shipped data folder and a Chinese font), built with Debian's emscripten. Installs what
# it needs from Debian and builds the libraries once into the cache (tools/web_libs.sh).
#   tools/web.sh            builds build-web/
#   tools/web.sh --test [--shots DIR] [--measure LEVEL]
#                           builds, then plays the page in headless Chromium (tools/web_test)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
source tools/web_libs.sh

xueba_install_missing "${XUEBA_WEB_PACKAGES[@]}"
xueba_web_enable_sources

# emscripten's own tools look for their node modules there.
export NODE_PATH=/usr/share/nodejs
emversion=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
XUEBA_WEB_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/xueba-web/emscripten-$emversion"
XUEBA_WEB_PREFIX="$XUEBA_WEB_CACHE/prefix"
XUEBA_WEB_JOBS="${XUEBA_WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
mkdir -p "$XUEBA_WEB_CACHE/build" "$XUEBA_WEB_PREFIX"
xueba_web_libraries

export PKG_CONFIG_LIBDIR="$XUEBA_WEB_PREFIX/lib/pkgconfig"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DXUEBA_WEB=ON \
  -DCMAKE_PREFIX_PATH="$XUEBA_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$XUEBA_WEB_PREFIX" >/dev/null
cmake --build build-web -j"$XUEBA_WEB_JOBS"

if [[ "${1:-}" == --test ]]; then
  shift
  tools/web_test/run.sh build-web "$@"
fi
