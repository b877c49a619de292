#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays from there, in another working
# folder and with a home of its own: the installed program finds its installed data,
# and --data still chooses another folder.
#   tests/install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d /tmp/xueba-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/xueba share/xueba/data/name.csv share/xueba/data/maps/map1.csv \
            share/applications/xueba.desktop share/metainfo/org.xueba.Xueba.metainfo.xml; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
for size in 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/xueba.png
  [ -f "$icon" ] || fail "not installed: $icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$width x $height" = "$size x $size" ] || fail "$icon is ${width}x${height}"
done

export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_STATE_HOME=$work/home/state \
       XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere"

"$prefix/bin/xueba" check-data || fail "check-data of the installed program"
sim=$("$prefix/bin/xueba" --no-analytics sim --level 1) || fail "sim of the installed program"
grep -q '^result=victory level=1 ' <<<"$sim" || fail "sim ended: $(tail -n1 <<<"$sim")"
[ -z "$(ls -A "$HOME")" ] || fail "wrote into the home: $(ls -A "$HOME")"

# The data checked was the installed one: without its name table the check fails ...
rm "$prefix/share/xueba/data/name.csv"
if "$prefix/bin/xueba" check-data >/dev/null 2>&1; then
  fail "check-data passed without the installed name.csv"
fi
# ... while --data still wins over it.
"$prefix/bin/xueba" check-data --data "$source_dir/assets/data" >/dev/null || fail "check-data --data"
echo "installed into $prefix: check-data and sim --level 1 ran from $PWD"
