# Shared by play.sh and test.sh (sourced, not run): installs the Debian packages the
# build needs and configures one build folder.

XUEBA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev fonts-wqy-microhei sqlite3
  python3-fonttools   # the page's font is checked against the game's texts (tests/web_font_test.py)
  desktop-file-utils appstream   # the validators of the desktop entry and metainfo
)
# Building the Debian package also needs dpkg-shlibdeps, which names its dependencies.
XUEBA_PACKAGING_PACKAGES=(dpkg-dev)
# Only tools/fuzz.sh needs these: clang and its libFuzzer and sanitizer runtimes.
XUEBA_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# xueba_install_missing [packages...] (default: XUEBA_PACKAGES)
# Installs only what dpkg does not report as installed; touches apt only when needed.
xueba_install_missing() {
  local wanted=("$@") missing=() pkg
  if [ ${#wanted[@]} -eq 0 ]; then
    wanted=("${XUEBA_PACKAGES[@]}")
  fi
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "installing: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
}

# xueba_configure BUILD_DIR BUILD_TYPE [extra cmake arguments...]
xueba_configure() {
  local dir="$1" type="$2"
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
}
