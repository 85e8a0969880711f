#!/usr/bin/env bash
# Builds Velarion for 64-bit Windows and its installer, on Debian alone:
#
#   1. GMP, MPFR, double-conversion and googletest for MinGW-w64, and Qt
#      (Core, Gui, Widgets, Test and the windows and offscreen platforms)
#      from Debian's qt6-base source, each built once and kept outside the
#      source tree, in $VELARION_CACHE (default ~/.cache/velarion), under a
#      name made of its version and options, so that a later build on the
#      same machine reuses it;
#   2. velarion.exe with the same CMake project, in build/windows (with
#      minimal_qt.exe, the yardstick of scripts/bench-startup.sh --windows);
#   3. the installer, build/windows/Velarion-<version>-x64-setup.exe, and the
#      portable ZIP, build/windows/Velarion-<version>-x64-portable.zip, made
#      from one stripped folder; velarion.exe, the installer and its
#      uninstaller are signed when VELARION_SIGN_CERT and VELARION_SIGN_KEY
#      name a certificate and its key (packaging/windows/sign.sh).
#
#   ./scripts/build-windows.sh [--tests | --prerequisites]
#     --tests: the test programs too
#     --prerequisites: step 1 alone (CI runs it alongside the Linux tests)
#
# Prints the time of each step. Other scripts source it with
# VELARION_WINDOWS_SOURCED=1 for its variables alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The user's cache folder (~ falls back to the account's home where HOME is unset).
cache=${VELARION_CACHE:-${XDG_CACHE_HOME:-$(cd ~ && pwd)/.cache}/velarion}
sources="$cache/sources"
jobs=$(nproc)
build="$root/build/windows"
toolchain="$root/cmake/toolchains/x86_64-w64-mingw32.cmake"
# shellcheck source=lib/from-source.sh
source "$root/scripts/lib/from-source.sh"
# shellcheck source=lib/windows-qt.sh
source "$root/scripts/lib/windows-qt.sh"

"$root/scripts/install-deps.sh" windows

# The libraries' prefix is named after the compiler, the Debian versions its
# sources come from and the way they are built.
mingw_deps_prefix() {
  local key
  key=$({ dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix googletest \
            "libgmp-dev:$(dpkg --print-architecture)" "libmpfr-dev:$(dpkg --print-architecture)" \
            "libdouble-conversion-dev:$(dpkg --print-architecture)"; declare -f mingw_libraries; } |
          sha256sum | cut -c1-12)
  echo "$cache/mingw-libraries-$key"
}
deps_prefix=$(mingw_deps_prefix)
qt_prefix=$(qt_windows_prefix)

# What a program built here needs to run under wine: the folders of the
# DLLs it loads, in wine's notation.
mingw_runtime_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
mingw_pthread_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
# shellcheck disable=SC2034  # read by the scripts that source this one
windows_dll_path="Z:$deps_prefix/bin;Z:$qt_prefix/bin;Z:$(realpath "$mingw_runtime_dir");Z:$(realpath "$mingw_pthread_dir")"
[ "${VELARION_WINDOWS_SOURCED:-0}" = 1 ] && return 0

with_tests=OFF prerequisites_only=0
case "${1:-}" in
  --tests) with_tests=ON ;;
  --prerequisites) prerequisites_only=1 ;;
  "") ;;
  *) echo "usage: $0 [--tests | --prerequisites]" >&2; exit 2 ;;
esac

step_start=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

mkdir -p "$cache"
mingw_libraries "$deps_prefix"
step "libraries for Windows (GMP, MPFR, double-conversion, googletest)"
if [ -f "$qt_prefix/.complete" ]; then
  echo "Qt for Windows: $qt_prefix (built before)"
else
  echo "Qt for Windows: building into $qt_prefix"
fi
build_windows_qt "$qt_prefix"
install_qt_translations "$qt_prefix"
step "Qt for Windows"
[ "$prerequisites_only" = 1 ] && exit 0

# Test discovery runs when the tests run, with the DLL path of the test run.
cmake -S "$root" --preset windows -DVELARION_DEPS_PREFIX="$deps_prefix;$qt_prefix" \
      -DVELARION_BUILD_TESTS=$with_tests >/dev/null
cmake --build "$build" -j "$jobs"
step "program$([ $with_tests = ON ] && echo ' and tests')"
cmake --build "$build" --target installer portable-zip
step "installer and portable ZIP"
ls -l "$build"/Velarion-*-x64-setup.exe "$build"/Velarion-*-x64-portable.zip
