#!/usr/bin/env bash
# Installs the Debian packages that building, testing and looking at the
# program need, and only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libdouble-conversion-dev libmpfr-dev
  libgtest-dev libbenchmark-dev python3
  fonts-wine fonts-liberation2 fonts-dejavu-core
  librsvg2-bin desktop-file-utils appstream
)
# Extra groups, asked for by name; no package is in two lists.
foreign_archs=()
for group in "$@"; do
  case "$group" in
    # Screenshots and start-up measurements: an X server, window tools, a
    # screen grabber, the start-up probe's Xlib, and a window manager for
    # pictures of the windows with their frames as users see them.
    x11) packages+=(xvfb x11-utils xdotool imagemagick libx11-dev openbox) ;;
    # libFuzzer and its sanitizer runtimes come with clang.
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    # CPack's Debian package: dpkg-shlibdeps computes the library
    # dependencies, and CPack finds the binaries to look at with file.
    deb) packages+=(dpkg-dev file) ;;
    # The cross build for 64-bit ARM: Debian's cross compiler, the arm64
    # libraries of a multiarch system and the user-mode emulator that runs
    # the arm64 programs here.
    arm64)
      foreign_archs+=(arm64)
      packages+=(g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64
                 libdouble-conversion-dev:arm64 libmpfr-dev:arm64 libgtest-dev:arm64) ;;
    *) echo "unknown package group: $group" >&2; exit 2 ;;
  esac
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Another architecture's packages (name:arch) install next to this
# machine's once dpkg knows the architecture; the update below lists them.
for arch in "${foreign_archs[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$arch" ||
    "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "${missing[@]}"
