#!/usr/bin/env bash
# The desktop entry and the AppStream description pass their validators without a remark,
# and the newest release they describe is the version being built. Exit 77 (skipped) when
# the validators are not installed.
#   tests/desktop_files_check.sh PACKAGING_DIR VERSION
set -euo pipefail
dir=$1
version=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages desktop-file-utils and appstream)"
    exit 77
  fi
done
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop=$dir/xueba.desktop
metainfo=$dir/org.xueba.Xueba.metainfo.xml
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "$remarks"
[ -z "$remarks" ] || fail "$remarks"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in $metainfo is $newest, the build is $version"
grep -qx 'Exec=xueba' "$desktop" || fail "the entry does not start xueba"
grep -qx 'Icon=xueba' "$desktop" || fail "the entry does not show the xueba icon"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $(basename "$desktop")"
echo "desktop entry and AppStream description are valid, release $version"
