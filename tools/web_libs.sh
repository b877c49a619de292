# Sourced by tools/web.sh: builds the libraries the browser build links (SDL2, SDL2_ttf,
# SDL2_image, SDL2_mixer, FreeType, SQLite) with Debian's emscripten from Debian's own
# source packages, and keeps them under ${XDG_CACHE_HOME:-~/.cache}/xueba-web/, one folder
# per emscripten version and one stamp per library version, so only a new version builds
# again. Nothing is fetched but Debian's source packages.

XUEBA_WEB_PACKAGES=(emscripten chromium fonts-wqy-microhei python3-fonttools dpkg-dev tcl cmake ninja-build gcc make)

XUEBA_WEB_SOURCES=(freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)
declare -A XUEBA_WEB_VERSIONS=()

# The versions apt would give of the source packages ("2.26.5+dfsg-1"), asked once: each
# question to apt-get source takes seconds.
xueba_web_read_versions() {
  local line pkg
  XUEBA_WEB_VERSIONS=()
  while read -r line; do
    for pkg in "${XUEBA_WEB_SOURCES[@]}"; do
      [[ "$line" =~ ^\'[^\']*\'\ ${pkg}_([^ ]*)\.dsc\  ]] && XUEBA_WEB_VERSIONS[$pkg]="${BASH_REMATCH[1]}"
    done
  done < <(apt-get source --print-uris "${XUEBA_WEB_SOURCES[@]}" 2>/dev/null)
  [ "${#XUEBA_WEB_VERSIONS[@]}" -eq "${#XUEBA_WEB_SOURCES[@]}" ]
}

# The deb-src line apt-get source needs, beside the system's own deb lines.
xueba_web_enable_sources() {
  xueba_web_read_versions && return 0
  local as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | "${as_root[@]}" tee /etc/apt/sources.list.d/xueba-web-src.sources >/dev/null
  "${as_root[@]}" apt-get update
  xueba_web_read_versions || { echo "tools/web.sh: Debian's source packages cannot be had" >&2; return 1; }
}

xueba_web_source_version() { echo "${XUEBA_WEB_VERSIONS[$1]}"; }

# xueba_web_unpack PACKAGE -> prints the unpacked source folder
xueba_web_unpack() {
  local pkg="$1" version src
  version=$(xueba_web_source_version "$pkg")
  [ -n "$version" ] || { echo "tools/web.sh: no Debian source package $pkg" >&2; return 1; }
  src="$XUEBA_WEB_CACHE/src/$pkg-$version"
  if [ ! -f "$src/.unpacked" ]; then
    rm -rf "$src" "$src.get"
    mkdir -p "$src.get"
    (cd "$src.get" && apt-get source --download-only "$pkg" >/dev/null 2>&1 &&
       dpkg-source --no-check -x ./*.dsc tree >/dev/null)
    mv "$src.get/tree" "$src"
    rm -rf "$src.get"
    touch "$src/.unpacked"
  fi
  echo "$src"
}

# xueba_web_cmake_lib PACKAGE SUBDIR [cmake options...]: configure, build and install into the prefix.
xueba_web_cmake_lib() {
  local pkg="$1" sub="$2" src version
  shift 2
  version=$(xueba_web_source_version "$pkg")
  local stamp="$XUEBA_WEB_PREFIX/.built-$pkg-$version"
  [ -f "$stamp" ] && return 0
  src=$(xueba_web_unpack "$pkg")
  local build="$XUEBA_WEB_CACHE/build/$pkg-$version"
  rm -rf "$build"
  echo "web: building $pkg $version"
  emcmake cmake -S "$src/$sub" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$XUEBA_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$XUEBA_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$XUEBA_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; return 1; }
  cmake --build "$build" -j"$XUEBA_WEB_JOBS" >>"$build.log" 2>&1 && cmake --install "$build" >>"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; return 1; }
  rm -rf "$build"
  touch "$stamp"
}

# SQLite ships as a source tree: its one-file amalgamation is made with the host's tools
# (tclsh), then compiled for the browser. Its own locking stays off: one tab, one thread.
xueba_web_sqlite() {
  local version src
  version=$(xueba_web_source_version sqlite3)
  local stamp="$XUEBA_WEB_PREFIX/.built-sqlite3-$version"
  [ -f "$stamp" ] && return 0
  src=$(xueba_web_unpack sqlite3)
  local build="$XUEBA_WEB_CACHE/build/sqlite3-$version"
  rm -rf "$build" && mkdir -p "$build"
  echo "web: building sqlite3 $version"
  (cd "$build" && "$src/configure" --disable-tcl >"$build.log" 2>&1 && make sqlite3.c sqlite3.h >>"$build.log" 2>&1) ||
    { tail -n 30 "$build.log" >&2; return 1; }
  mkdir -p "$XUEBA_WEB_PREFIX/include" "$XUEBA_WEB_PREFIX/lib/pkgconfig"
  emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
  emar rcs "$XUEBA_WEB_PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$XUEBA_WEB_PREFIX/include/"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: SQLite\nDescription: SQL database engine\nVersion: %s\nLibs: -L${libdir} -lsqlite3\nCflags: -I${includedir}\n' \
    "$XUEBA_WEB_PREFIX" "${version%%-*}" >"$XUEBA_WEB_PREFIX/lib/pkgconfig/sqlite3.pc"
  rm -rf "$build"
  touch "$stamp"
}

xueba_web_libraries() {
  local sdl_off=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF)
  xueba_web_cmake_lib freetype . -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  xueba_web_cmake_lib libsdl2 . "${sdl_off[@]}"
  xueba_web_cmake_lib libsdl2-ttf . -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  # Pictures are PNG only (read through stb_image), sounds WAV only: no further codecs.
  local image_off=() format
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do image_off+=(-DSDL2IMAGE_$format=OFF); done
  xueba_web_cmake_lib libsdl2-image . -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON "${image_off[@]}"
  xueba_web_cmake_lib libsdl2-mixer . -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
  xueba_web_sqlite
}
