#!/usr/bin/env bash
# Plays a built browser build in Debian's headless Chromium (page_test.mjs):
#   tools/web_test/run.sh BUILD_DIR [--shots DIR] [--measure LEVEL]
# The protocol client comes from the npm registry once, into the cache; the browser is the
# system's own.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
modules="${XDG_CACHE_HOME:-$HOME/.cache}/xueba-web/node"
if ! cmp -s "$here/package.json" "$modules/package.json" || [ ! -d "$modules/node_modules/chrome-remote-interface" ]; then
  mkdir -p "$modules"
  cp "$here/package.json" "$modules/package.json"
  (cd "$modules" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
XUEBA_WEB_NODE_MODULES="$modules/node_modules" exec node "$here/page_test.mjs" "$@"
