#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the game; arguments go to xueba.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

xueba_install_missing
xueba_configure build-release Release
cmake --build build-release --target xueba
exec build-release/xueba "$@"
