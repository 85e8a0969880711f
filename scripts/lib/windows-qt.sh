# shellcheck shell=bash disable=SC2154  # $cache and $jobs are the sourcing script's
# Qt for 64-bit Windows, built from Debian's own qt6-base source with the
# MinGW-w64 compiler (Debian packages no MinGW build of Qt). Sourced by
# scripts/build-windows.sh; expects $root, $cache and $jobs.
#
# Only what the program and its tests use is built: Core, Gui, Widgets, Test,
# the windows and offscreen platform plugins and the Windows style. The host's
# Qt 6 of the same version supplies moc, rcc, uic and the other build tools
# (QT_HOST_PATH), so none of them is built here.

qt_source_package=qt6-base

# shellcheck source=qt-features.sh
source "$root/scripts/lib/qt-features.sh"

# The configure line. Everything not listed keeps Qt's default for Windows.
# - What every build from source leaves out or bundles (qt-features.sh).
# - tabletevent: the Debian source leaves out the Wintab headers.
# - direct2d: Qt 6.4 builds its DirectWrite font engine only with Direct2D on;
#   the windows platform draws with it wherever it scales (125 %, 150 %). The
#   Direct2D platform plugin (direct2d1_1) and the DirectWrite font database
#   (directwrite3, whose header MinGW-w64 lacks) stay out: the GDI font
#   database with the DirectWrite engine is the platform's default.
# - style_windowsvista: the program draws in its own style, so the Windows
#   Vista style plugin would be loaded at every start only to be dropped.
# - mimetype_database: the program asks for no MIME type; the built-in copy
#   of the shared MIME database would only add to Qt6Core.dll, and under a
#   licence (GPL) of its own.
# - The offscreen platform (the window tests) draws text with FreeType.
qt_configure_args=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  "${qt_unused_modules[@]}"
  -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  -DFEATURE_directwrite=ON -DFEATURE_directwrite3=OFF -DFEATURE_style_windowsvista=OFF
  -DFEATURE_mimetype_database=OFF
  "${qt_bundled_libraries[@]}"
)

# The changes made to Qt's source, kept as patches that ship with the
# program's notices (the LGPL asks for them).
qt_patches=("$root"/packaging/windows/qt-patches/*.patch)

# patch_qt_source SOURCE: applies each patch once (a patch applied before is
# recognised by its reverse applying cleanly).
patch_qt_source() {
  local patch
  for patch in "${qt_patches[@]}"; do
    patch -d "$1" -p1 -R --dry-run -s -f <"$patch" >/dev/null 2>&1 && continue
    patch -d "$1" -p1 -s -f <"$patch" || return 1
  done
}

# Qt's own texts in Czech (an edit's context menu, a box's buttons): the
# translation files of Debian's Qt translations for the same Qt version,
# which are the same on every platform, kept with Qt's own files. The tests
# under wine find them there (Qt's translations folder) and the installer
# takes them from there.
qt_translations=(qtbase_cs.qm)
install_qt_translations() {
  local prefix=$1 version host file
  version=$(dpkg-query -W -f='${Version}' qt6-translations-l10n) || return 1
  host=$(qt_host_version)
  host=${host%-*}
  if [ "${version%-*}" != "${host%%+*}" ]; then
    echo "Qt's translations $version are not those of Qt $host" >&2
    return 1
  fi
  mkdir -p "$prefix/translations"
  for file in "${qt_translations[@]}"; do
    cp "$(dpkg -L qt6-translations-l10n | grep -m 1 "/$file\$")" "$prefix/translations/" || return 1
  done
}

# The Debian version of the host's Qt: the Windows build must match its tools.
qt_host_version() { dpkg-query -W -f='${Version}' "qt6-base-dev:$(dpkg --print-architecture)"; }

# The prefix that holds (or will hold) this version built with these options.
qt_windows_prefix() {
  local key
  key=$({ printf '%s\n' "$(qt_host_version)" "${qt_configure_args[@]}"; cat "${qt_patches[@]}"; } |
          sha256sum | cut -c1-12)
  echo "$cache/qt-windows-$(qt_host_version | tr '+~:' '___')-$key"
}

# build_windows_qt PREFIX: builds and installs into PREFIX unless a finished
# build is there already (its stamp is written last).
build_windows_qt() {
  local prefix=$1 src work
  [ -f "$prefix/.complete" ] && return 0
  src=$(debian_source "$qt_source_package" "$(qt_host_version)") && patch_qt_source "$src" || return 1
  work="$cache/work/qt-windows"
  rm -rf "$work" "$prefix"
  cmake -S "$src" -B "$work" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
        "${qt_configure_args[@]}" &&
    cmake --build "$work" -j "$jobs" &&
    cmake --install "$work" || return 1
  rm -rf "$work"
  touch "$prefix/.complete"
}
