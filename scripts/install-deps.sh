#!/usr/bin/env bash
# Installs the Debian packages that building, testing and looking at the
# program need, and only those that are missing.
#
#   ./scripts/install-deps.sh [group...]
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libdouble-conversion-dev libmpfr-dev
  libgtest-dev libbenchmark-dev python3
  # The window tests switch Qt's accessibility on as a screen reader would,
  # which only the platform's private interface allows.
  qt6-base-private-dev
  fonts-wine fonts-liberation2 fonts-dejavu-core
  # Qt's own texts in Czech, which the window loads under a Czech locale.
  qt6-translations-l10n
)
foreign_archs=()
want_sources=0

# Extra groups, asked for by name; no package is in two lists.
add_group() {
  case "$1" in
    # Screenshots and start-up measurements: an X server, window tools, a
    # screen grabber, the start-up probe's Xlib, and a window manager for
    # pictures of the windows with their frames as users see them.
    x11) packages+=(xvfb x11-utils xdotool imagemagick libx11-dev openbox) ;;
    # The install rules (VELARION_BUILD_PACKAGING) render the icons and check
    # the desktop entry and metainfo.
    packaging) packages+=(librsvg2-bin desktop-file-utils appstream icoutils) ;;
    # The Czech locale of the C library, which the window tests also run in.
    locales) packages+=(locales) ;;
    # The project's C++ style (.clang-format) and the shell scripts' lint,
    # which scripts/test.sh checks.
    format) packages+=(clang-format-14 shellcheck) ;;
    # Instruction counts and heap profiles of the start-up
    # (scripts/profile-startup.sh).
    profile) packages+=(valgrind) ;;
    # The platform theme of Xfce, LXQt, i3 and Sway desktops, whose own
    # application font the window tests run under once more.
    themes) packages+=(qt6ct) ;;
    # A Wayland compositor with a headless back end and its screenshot
    # client, and Qt's Wayland platform, for pictures of the windows as a
    # Wayland desktop places and decorates them.
    wayland) packages+=(weston qt6-wayland) ;;
    # The accessibility bus and its Python client, and dbus-run-session for
    # a private session bus: what a script needs to read a window's
    # controls as a screen reader does (test-deb.sh).
    atspi) packages+=(at-spi2-core python3-pyatspi dbus-daemon) ;;
    # scripts/test-screen-reader.sh: the accessibility bus, the screen
    # reader Orca, and speech-dispatcher with espeak-ng (its sound to libao's
    # null output).
    screenreader)
      add_group atspi
      packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4) ;;
    # libFuzzer and its sanitizer runtimes come with clang.
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    # CPack's Debian package: dpkg-shlibdeps computes the library
    # dependencies, CPack finds the binaries to look at with file, and
    # lintian checks the package as Debian checks its own.
    deb) packages+=(dpkg-dev file lintian) ;;
    # The cross build for 64-bit ARM: Debian's cross compiler, the arm64
    # libraries of a multiarch system and the user-mode emulator that runs
    # the arm64 programs here.
    arm64)
      foreign_archs+=(arm64)
      packages+=(g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64
                 qt6-base-private-dev:arm64 libdouble-conversion-dev:arm64 libmpfr-dev:arm64 libgtest-dev:arm64) ;;
    # scripts/test-cross.sh: the calculation core built with clang's C++
    # library, double-conversion from Debian's source (dpkg-source).
    cross)
      add_group sources
      packages+=(clang libc++-dev libc++abi-dev) ;;
    # Debian's source packages (apt-get source unpacks them with dpkg-source)
    # and googletest's source, for the builds of libraries from them.
    sources)
      packages+=(dpkg-dev googletest)
      want_sources=1 ;;
    # What building libraries and Qt from Debian's sources with their own
    # build systems needs (the autotools, Ninja): the Windows and the
    # WebAssembly builds share it.
    from-source)
      add_group sources
      packages+=(autoconf automake libtool m4 ninja-build) ;;
    # scripts/build-windows.sh and test-windows.sh: the MinGW-w64 compiler,
    # wine to run its programs, what building from Debian's sources needs,
    # NSIS for the installer, osslsigncode to sign and check its programs,
    # zip to unpack the portable ZIP, and xclip to read what the installed
    # program copies.
    windows)
      add_group from-source
      packages+=(g++-mingw-w64-x86-64-posix wine wine64 nsis osslsigncode unzip xclip) ;;
    # scripts/build-wasm.sh and test-wasm.sh: Debian's emscripten (with its
    # own clang, lld and node modules), binaryen's wasm-opt, node to run the
    # tests, and what building from Debian's sources needs.
    wasm)
      add_group from-source
      # brotli: the page's size as a server that compresses with it sends it.
      packages+=(emscripten binaryen nodejs brotli) ;;
    # The page in a browser without a screen (scripts/build-wasm.sh's
    # picture of it).
    browser) packages+=(chromium chromium-driver python3-selenium) ;;
    *) echo "unknown package group: $1" >&2; exit 2 ;;
  esac
}
for group in "$@"; do add_group "$group"; done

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
    if [ ! -f "$list" ] || ! grep -q '^Types: *deb *$' "$list"; then continue; fi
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
