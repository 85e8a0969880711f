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
)
foreign_archs=()
want_sources=0
# Extra groups, asked for by name: screenshots and start-up measurements
# need an X server and a screen grabber.
for group in "$@"; do
  case "$group" in
    x11) packages+=(xvfb xauth x11-utils xdotool imagemagick libx11-dev) ;;
    icons) packages+=(librsvg2-bin) ;;
    # The install rules (VELARION_BUILD_PACKAGING) render the icons and check
    # the desktop entry and metainfo.
    packaging) packages+=(librsvg2-bin desktop-file-utils appstream) ;;
    # libFuzzer and its sanitizer runtimes come with clang.
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    # CPack's Debian package: dpkg-shlibdeps computes the library
    # dependencies, and CPack finds the binaries to look at with file.
    deb) packages+=(dpkg-dev file) ;;
    # scripts/test-cross.sh: the calculation core for 64-bit ARM Linux (cross
    # compiler, arm64 libraries, user-mode emulator), for Windows (MinGW-w64,
    # wine; GMP and MPFR are built from Debian's sources, which needs
    # dpkg-source, and regenerated with the autotools as Debian does) and
    # with clang's C++ library.
    cross)
      packages+=(g++-aarch64-linux-gnu qemu-user
                 libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64 libdouble-conversion-dev:arm64
                 g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev autoconf automake libtool m4 googletest
                 clang libc++-dev libc++abi-dev)
      foreign_archs+=(arm64)
      want_sources=1 ;;
    *) echo "unknown package group: $group" >&2; exit 2 ;;
  esac
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Other users of the machine may hold the package database for a while.
apt_get() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"
}
sources_changed=0

# Libraries of another architecture come from the same archive (multiarch).
for arch in "${foreign_archs[@]}"; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    echo "Adding the $arch architecture"
    "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
    sources_changed=1
  fi
done

# Source packages (apt-get source) need deb-src entries: the same archives
# as the binary entries.
if [ "$want_sources" = 1 ] &&
   ! grep -qsE '^(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
  echo "Adding deb-src entries for the configured archives"
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && grep -q '^Types: *deb *$' "$list" || continue
    sed 's/^Types: *deb *$/Types: deb-src/' "$list" |
      "${sudo_cmd[@]}" tee "/etc/apt/sources.list.d/src-$(basename "$list")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/src-sources.list >/dev/null
  fi
  sources_changed=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && [ "$sources_changed" = 0 ] && exit 0

apt_get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
apt_get install -y -qq --no-install-recommends "${missing[@]}"
