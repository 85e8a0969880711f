#!/usr/bin/env bash
# Builds Velarion's Debian package, checks it with lintian (any error fails
# the run), asks apt whether everything it depends on and recommends can be
# installed for its architecture, installs it with apt-get as a user would
# (recommends included), starts the installed /usr/bin/velarion under Xvfb
# in the Czech locale, checks that its window appears and that an edit's
# context menu speaks Czech (read over the accessibility bus), keeps
# pictures of both in build/deb-test/ and removes the package again. Not
# part of the test command; CI runs it. Prints how long each step took.
#
#   ./scripts/test-deb.sh [ARCH]
#
# ARCH is a dpkg architecture, this machine's by default, whose package is
# the release build (preset deb, in build/deb). Another one (arm64) is
# packaged from that architecture's test build (preset test-ARCH, in
# build/test-ARCH): after scripts/test-arm64.sh nothing is compiled again,
# and the package holds the program its tests ran on, built with -O2 -g as
# Debian builds its own and stripped (run the two one after the other, never
# at once). It is installed with its dependencies of that architecture and
# started under qemu-user.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native_arch=$(dpkg --print-architecture)
arch=${1:-$native_arch}
started=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }
step_start=$SECONDS

groups=(deb x11 packaging atspi locales)
[ "$arch" != "$native_arch" ] && groups+=("$arch")
"$root/scripts/install-deps.sh" "${groups[@]}"
# shellcheck source=lib/czech-locale.sh
source "$root/scripts/lib/czech-locale.sh"
ensure_czech_locale
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }
step "packages"

preset=deb build="$root/build/deb" targets=() configure_options=()
run_program=(/usr/bin/velarion) window_wait=20
if [ "$arch" != "$native_arch" ]; then
  preset="test-$arch" build="$root/build/test-$arch"
  cmake -S "$root" --list-presets | grep -q "\"$preset\"" ||
    { echo "no build for $arch: CMakePresets.json has no preset $preset" >&2; exit 2; }
  # Only what the package holds; the tests are scripts/test-arm64.sh's.
  # cpack's install would otherwise build them all first.
  targets=(--target velarion velarion_icons velarion_changelog)
  configure_options=(-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
  # The installed program runs on the emulator with the arm64 libraries the
  # multiarch system keeps under /; it starts much more slowly there.
  run_program=("qemu-$(dpkg-architecture -A "$arch" -q DEB_TARGET_GNU_CPU)" -L / /usr/bin/velarion)
  window_wait=90
fi
cmake -S "$root" --preset "$preset" "${configure_options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
rm -f "$build"/velarion_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
step "build and package ($preset)"
cd "$build"
debs=(velarion_*_"$arch".deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package was made" >&2; exit 1; }
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends
echo "size: $(stat -c %s "$deb") bytes"
dpkg-deb --contents "$deb" | awk '$6 !~ /\/$/ { print "   " $6 }'
echo "== lintian"
lintian --fail-on error --display-level '>=warning' "$deb"
echo "lintian: no error"
step "lintian"

pictures="$root/build/deb-test"
mkdir -p "$pictures"
work=$(mktemp -d)
# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
program_pid='' bus_pid=''
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$work"
  if dpkg-query -W -f='${Status}' velarion 2>/dev/null | grep -q "install ok installed"; then
    echo "== removing velarion"
    apt_get remove -y -qq velarion >/dev/null
  fi
}
trap cleanup EXIT

# A package left behind by an interrupted run would make apt-get keep it,
# and would answer the question below instead of the new one.
if dpkg-query -W -f='${Status}' velarion 2>/dev/null | grep -q "install ok installed"; then
  apt_get remove -y -qq velarion >/dev/null
fi

# unmet DEB: apt's simulated installation of DEB; prints the relations apt
# finds unmet, one a line, and fails when there are any.
unmet() {
  local said status=0
  said=$(LC_ALL=C apt-get install -s --install-recommends "$1" 2>&1) || status=$?
  [ "$status" = 0 ] && return 0
  grep -oE '(Pre-)?Depends: .*' <<<"$said" || tail -n 3 <<<"$said"
  return 1
}
echo "== what apt would install for $arch"
if ! unmet_depends=$(unmet "./$deb"); then
  echo "velarion:$arch cannot be installed here; apt finds unmet:" >&2
  mapfile -t lines <<<"$unmet_depends"
  printf '   %s\n' "${lines[@]}" >&2
  exit 1
fi
echo "every dependency can be installed"
# apt leaves out a recommended package it cannot install without a word: the
# same question of a copy that depends on them tells which.
recommends=$(dpkg-deb --field "$deb" Recommends)
if [ -n "$recommends" ]; then
  dpkg-deb -R "$deb" "$work/copy"
  sed -i -e '/^Recommends:/d' -e "s/^Depends: .*/&, $recommends/" "$work/copy/DEBIAN/control"
  dpkg-deb --root-owner-group -b "$work/copy" "$work/copy.deb" >/dev/null
  if ! unmet_recommends=$(unmet "$work/copy.deb"); then
    while read -r line; do
      line=${line#*Depends: }
      name=${line%%[ :]*}
      fields=$(apt-cache show --no-all-versions "$name" 2>/dev/null || true)
      # Such a package is installable beside packages of the machine's own
      # architecture only; a machine of ARCH installs it with the package.
      if [ "$arch" != "$native_arch" ] && grep -qx 'Architecture: all' <<<"$fields" &&
         ! grep -qx 'Multi-Arch: foreign' <<<"$fields"; then
        echo "recommended, left out by apt on this multiarch machine, where a package of $arch" \
             "cannot have it (Architecture: all, not Multi-Arch: foreign): $line"
      else
        echo "velarion:$arch recommends what cannot be installed: $line" >&2
        exit 1
      fi
    done <<<"$unmet_recommends"
  else
    echo "every recommended package can be installed"
  fi
fi
step "apt's simulation"

echo "== installing ./$deb"
apt_get install -y -qq --install-recommends "./$deb" >/dev/null
dpkg-query -W -f='installed: ${Package}:${Architecture} ${Version} (${Status})\n' velarion
[ -x /usr/bin/velarion ] || { echo "/usr/bin/velarion is missing" >&2; exit 1; }
step "install"

start_xvfb 1280x1024x24 || exit 1
# A session bus of its own, on which the accessibility bus starts when first
# asked for; the program is read over it as a screen reader reads it.
mapfile -t bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus[0]}
bus_pid=${bus[1]}
# Debian's Python, whose are the accessibility bus's modules.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)'
env -u QT_QPA_PLATFORM LC_ALL="$czech" LANG="$czech" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "${run_program[@]}" >"$work/program.log" 2>&1 &
program_pid=$!
if ! window=$(timeout "$window_wait" xdotool search --sync --onlyvisible --name '^Velarion$' | head -n 1); then
  echo "the window of the installed program did not appear" >&2
  cat "$work/program.log" >&2
  exit 1
fi
sleep 1  # let the first paint finish
kill -0 "$program_pid" || { echo "the installed program ended on its own" >&2; exit 1; }
import -window root "$pictures/installed-$arch.png"
echo "== window $window: $(xdotool getwindowname "$window"), $(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')"
echo "== screenshot: $pictures/installed-$arch.png"
step "start"

# Qt's own texts come from the recommended translations.
echo "== an edit's context menu under $czech"
status=0
/usr/bin/python3 "$root/tests/deb/edit_menu.py" "$window_wait" Zpět Znovu Vyjmout Kopírovat Vložit Smazat "Vybrat vše" ||
  status=$?
import -window root "$pictures/edit-menu-$arch.png"
echo "== screenshot: $pictures/edit-menu-$arch.png"
[ "$status" = 0 ] || { echo "the edit's context menu is not in Czech" >&2; exit 1; }
step "Czech edit menu"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=''
echo "== total: $((SECONDS - started)) s"
