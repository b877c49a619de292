#!/usr/bin/env bash
# Builds the Debian package from a Release build in build-release/ and prints its path.
#   tools/package.sh
#   sudo apt-get install ./build-release/package/xueba_*.deb     (apt-get remove xueba)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

xueba_install_missing "${XUEBA_PACKAGES[@]}" "${XUEBA_PACKAGING_PACKAGES[@]}"
# Packing needs only what is installed, not the tests and benchmarks of the build folder.
xueba_configure build-release Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build build-release --target xueba xueba_icons
(cd build-release && cpack -G DEB)
ls build-release/package/xueba_*.deb
