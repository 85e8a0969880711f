#!/usr/bin/env bash
# Builds Velarion's Debian package (Release, in build/deb), installs it with
# apt-get as a user would, starts the installed /usr/bin/velarion under Xvfb,
# checks that its window appears, keeps a screenshot in build/deb/installed.png
# and removes the package again. lintian checks the package first and fails
# the run on any error it reports. Not part of the test command; CI runs it.
#
#   ./scripts/test-deb.sh [ARCH]
#
# ARCH is a dpkg architecture, this machine's by default. Another one (arm64)
# is cross-built in build/deb-ARCH with the toolchain file of its multiarch
# name, installed with its dependencies of that architecture, and started
# under qemu-user.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native_arch=$(dpkg --print-architecture)
arch=${1:-$native_arch}
groups=(deb x11 packaging)
[ "$arch" != "$native_arch" ] && groups+=("$arch")
"$root/scripts/install-deps.sh" "${groups[@]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }

build="$root/build/deb"
cross_options=() run_program=(/usr/bin/velarion) window_wait=20
if [ "$arch" != "$native_arch" ]; then
  build="$root/build/deb-$arch"
  toolchain="$root/cmake/toolchains/$(dpkg-architecture -A "$arch" -q DEB_TARGET_MULTIARCH).cmake"
  [ -f "$toolchain" ] || { echo "no toolchain file for $arch: $toolchain" >&2; exit 2; }
  cross_options=(-B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain")
  # The installed program runs on the emulator with the arm64 libraries the
  # multiarch system keeps under /; it starts much more slowly there.
  run_program=("qemu-$(dpkg-architecture -A "$arch" -q DEB_TARGET_GNU_CPU)" -L / /usr/bin/velarion)
  window_wait=90
fi

cmake -S "$root" --preset deb "${cross_options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/velarion_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
cd "$build"
debs=(velarion_*_"$arch".deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package was made" >&2; exit 1; }
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends
echo "size: $(stat -c %s "$deb") bytes"
dpkg-deb --contents "$deb" | awk '$6 !~ /\/$/ { print "   " $6 }'
echo "== lintian"
lintian --fail-on error --display-level '>=warning' "$deb"
echo "lintian: no error"

# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  stop_xvfb
  if dpkg-query -W -f='${Status}' velarion 2>/dev/null | grep -q "install ok installed"; then
    echo "== removing velarion"
    apt_get remove -y -qq velarion >/dev/null
  fi
}
trap cleanup EXIT

# A package left behind by an interrupted run would make apt-get keep it.
if dpkg-query -W -f='${Status}' velarion 2>/dev/null | grep -q "install ok installed"; then
  apt_get remove -y -qq velarion >/dev/null
fi
echo "== installing ./$deb"
apt_get install -y -qq "./$deb" >/dev/null
dpkg-query -W -f='installed: ${Package}:${Architecture} ${Version} (${Status})\n' velarion
[ -x /usr/bin/velarion ] || { echo "/usr/bin/velarion is missing" >&2; exit 1; }

start_xvfb 1280x1024x24 || exit 1
env -u QT_QPA_PLATFORM "${run_program[@]}" &
program_pid=$!
if ! window=$(timeout "$window_wait" xdotool search --sync --onlyvisible --name '^Velarion$' | head -n 1); then
  echo "the window of the installed program did not appear" >&2
  exit 1
fi
sleep 1  # let the first paint finish
kill -0 "$program_pid" || { echo "the installed program ended on its own" >&2; exit 1; }
import -window root "$build/installed.png"
echo "== window $window: $(xdotool getwindowname "$window"), $(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')"
echo "== screenshot: $build/installed.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
