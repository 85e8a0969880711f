# shellcheck shell=bash disable=SC2154  # $cache and $jobs are the sourcing script's
# Qt for WebAssembly, built from Debian's own qt6-base source with Debian's
# emscripten, statically and without threads (a threaded page would need
# cross-origin isolation headers that a plain static host does not send).
# Sourced by scripts/build-wasm.sh; expects $root, $cache and $jobs, and
# from-source.sh's debian_source.
#
# Only what the program uses is built: Core, Gui, Widgets, the wasm
# platform plugin (which draws through WebGL, so OpenGL ES stays on). The
# host's Qt 6 of the same version supplies moc, rcc, uic and the other build
# tools (QT_HOST_PATH), so none of them is built here.

# The emscripten of the build: Debian's, with its own CMake toolchain file.
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
emscripten_version() { dpkg-query -W -f='${Version}' emscripten; }

# emcc's node tools (the JavaScript optimiser) load Debian's node modules,
# such as acorn, which node finds only in Debian's module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Qt's build looks for emscripten the way the upstream SDK lays it out:
# $EMSDK/.emscripten names the emscripten folder (relative to $EMSDK), and
# Qt runs emcc from there to learn its version. Debian installs emscripten
# elsewhere, so a small folder of that shape points to it; the toolchain file
# is passed to CMake by its path, so Qt never looks for it there.
emsdk_layout() {
  local dir
  dir=$cache/emsdk-$(emscripten_version | tr '+~:' '___')
  if [ ! -x "$dir/upstream/emscripten/emcc" ]; then
    mkdir -p "$dir/upstream/emscripten" || return 1
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$dir/.emscripten"
    ln -sfn "$(command -v emcc)" "$dir/upstream/emscripten/emcc"
    ln -sfn "$(command -v em++)" "$dir/upstream/emscripten/em++"
  fi
  echo "$dir"
}

# shellcheck source=qt-features.sh
source "$root/scripts/lib/qt-features.sh"

# The configure line: Qt's configure -xplatform wasm-emscripten -static
# -release -no-feature-thread, written as the CMake settings it stands for.
# Everything not listed keeps Qt's default for WebAssembly.
# - What every build from source leaves out or bundles (qt-features.sh).
# - vulkan and mimetype_database: as for Windows (windows-qt.sh says why).
# - testlib: the page is driven from the browser, not by Qt's test library.
qt_wasm_configure_args=(
  -G Ninja
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_thread=OFF
  "${qt_unused_modules[@]}"
  -DFEATURE_vulkan=OFF -DFEATURE_testlib=OFF -DFEATURE_widgets=ON
  -DFEATURE_mimetype_database=OFF
  "${qt_bundled_libraries[@]}"
)

# The changes made to Qt's source for WebAssembly: none so far. They would be
# kept as patches beside the Windows ones, part of the prefix's name.
qt_wasm_patches=()

# The host's Qt: its version must be that of the source, and its tools build
# the WebAssembly libraries.
qt_host_version() { dpkg-query -W -f='${Version}' "qt6-base-dev:$(dpkg --print-architecture)"; }
qt_host_cmake_dir() {
  local config
  config=$(dpkg -L "qt6-base-dev:$(dpkg --print-architecture)" | grep -m 1 '/cmake/Qt6/Qt6Config.cmake$') || return 1
  dirname "$(dirname "$config")"
}

# The prefix that holds (or will hold) this version built with these options
# by this emscripten.
qt_wasm_prefix() {
  local key
  key=$({ printf '%s\n' "$(qt_host_version)" "$(emscripten_version)" "${qt_wasm_configure_args[@]}"
          [ ${#qt_wasm_patches[@]} -eq 0 ] || cat "${qt_wasm_patches[@]}"; } |
          sha256sum | cut -c1-12)
  echo "$cache/qt-wasm-$(qt_host_version | tr '+~:' '___')-$key"
}

# build_wasm_qt PREFIX: builds and installs into PREFIX unless a finished
# build is there already (its stamp is written last).
build_wasm_qt() {
  local prefix=$1 src work emsdk host_cmake
  [ -f "$prefix/.complete" ] && return 0
  src=$(debian_source qt6-base "$(qt_host_version)") && emsdk=$(emsdk_layout) &&
    host_cmake=$(qt_host_cmake_dir) || return 1
  work="$cache/work/qt-wasm"
  rm -rf "$work" "$prefix"
  EMSDK=$emsdk cmake -S "$src" -B "$work" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        "${qt_wasm_configure_args[@]}" &&
    EMSDK=$emsdk cmake --build "$work" -j "$jobs" &&
    cmake --install "$work" || return 1
  rm -rf "$work"
  touch "$prefix/.complete"
}
