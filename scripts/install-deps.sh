#!/usr/bin/env bash
# Installs the Debian packages that building, testing and looking at the
# program need, and only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libdouble-conversion-dev libmpfr-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
  fonts-wine fonts-liberation2 fonts-dejavu-core
  librsvg2-bin desktop-file-utils appstream
  # The window and chart tests also run in the Czech locale (scripts/test.sh).
  locales
)
# Extra groups, asked for by name: screenshots and start-up measurements
# need an X server and a screen grabber.
for group in "$@"; do
  case "$group" in
    x11) packages+=(xvfb xauth x11-utils xdotool imagemagick libx11-dev) ;;
    icons) packages+=(librsvg2-bin) ;;
    # libFuzzer and its sanitizer runtimes come with clang.
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    # CPack's Debian package: dpkg-shlibdeps computes the library
    # dependencies, and CPack finds the binaries to look at with file.
    deb) packages+=(dpkg-dev file) ;;
    *) echo "unknown package group: $group" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
