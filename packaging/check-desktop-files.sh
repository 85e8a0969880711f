#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs of
# it: the program, the desktop entry and the AppStream metainfo accepted by
# their validators, the icon as SVG and as a PNG of each size, and the
# metainfo naming this version as a release. Exits with 77 (skipped) when the
# validators are not installed.
# Usage: check-desktop-files.sh BUILD_DIR VERSION APP_ID ICON_SIZE...
set -euo pipefail
build=$1 version=$2 app_id=$3
shift 3
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
status=0
fail() { echo "FAIL: $*"; status=1; }

[ -x "$prefix/bin/velarion" ] || fail "bin/velarion is not installed"
desktop=$share/applications/velarion.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
# Hints count too: a second main category, for one, lists the program twice
# in some menus.
if ! remarks=$(desktop-file-validate "$desktop" 2>&1); then
  fail "desktop-file-validate rejects velarion.desktop: $remarks"
elif [ -n "$remarks" ]; then
  fail "desktop-file-validate remarks on velarion.desktop: $remarks"
fi
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

icons=$share/icons/hicolor
[ -s "$icons/scalable/apps/velarion.svg" ] || fail "the scalable icon is not installed"
for size in "$@"; do
  png=$icons/${size}x${size}/apps/velarion.png
  if [ ! -s "$png" ]; then
    fail "the ${size} px icon is not installed"
    continue
  fi
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    fail "the ${size} px icon is ${width} x ${height}"
  fi
done
[ $status -eq 0 ] && echo "desktop entry, metainfo and icons: OK"
exit $status
