# shellcheck shell=bash disable=SC2154  # $root, $jobs and $sources are the sourcing script's
# Libraries for other platforms built from Debian's own source packages,
# each once per prefix. Sourced by the cross-build scripts; expects $root,
# $jobs and $sources (the folder the sources are unpacked in).

# debian_source PACKAGE [VERSION]: Debian's source of a package, unpacked
# with its patches (once), in a folder named after the package and version.
debian_source() {
  local package=$1 version=${2:-} dir upstream
  # The folder is named PACKAGE-UPSTREAM (no epoch, no Debian revision).
  upstream=${version#*:}; upstream=${upstream%-*}
  dir=$(find "$sources/" -maxdepth 1 -type d -name "$package-${upstream:-*}" | head -n 1)
  if [ -z "$dir" ]; then
    mkdir -p "$sources"
    (cd "$sources" && apt-get -o DPkg::Lock::Timeout=600 source -q "$package${version:+=$version}" >&2) &&
      dir=$(find "$sources/" -maxdepth 1 -type d -name "$package-${upstream:-*}" | head -n 1)
    [ -n "$dir" ] || { echo "no source of $package (are deb-src entries configured?)" >&2; return 1; }
  fi
  echo "${dir%/}"
}

# Each library is built once per prefix, in a work folder that is removed
# afterwards; a stamp named after the source marks it done, so a second run
# reuses the prefix as it is.
# build_once PREFIX SOURCE COMMAND...   (COMMAND finds the folder in $work)
build_once() {
  local prefix=$1 src=$2 stamp
  stamp="$1/stamps/$(basename "$2")"
  shift 2
  [ -f "$stamp" ] && return 0
  work="$prefix/work/$(basename "$src")"
  rm -rf "$work" && mkdir -p "$work" && "$@" || return 1
  rm -rf "$work"
  mkdir -p "$prefix/stamps" && touch "$stamp"
}

# cmake_library PREFIX TOOLCHAIN SOURCE [CMAKE ARGUMENTS...]
cmake_library() { build_once "$1" "$3" cmake_build "$@"; }
cmake_build() {
  local prefix=$1 toolchain=$2 src=$3
  shift 3
  cmake -S "$src" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" &&
    cmake --build "$work" -j "$jobs" && cmake --install "$work"
}

# autotools_library PREFIX HOST SOURCE [CONFIGURE ARGUMENTS...] [-- MAKE ARGUMENTS...]
# A sourcing script may name commands that configure and make run under
# (emscripten's emconfigure and emmake, which set its compilers).
configure_wrapper=() make_wrapper=()
autotools_library() { build_once "$1" "$3" autotools_build "$@"; }
autotools_build() {
  local prefix=$1 host=$2 src=$3 configure_args=() make_args=()
  shift 3
  while [ $# -gt 0 ] && [ "$1" != -- ]; do configure_args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  make_args=("$@")
  # Debian's patches change the autotools inputs (GMP's leave out the
  # manual), so the build scripts are made again as Debian's own build does.
  if [ ! -f "$src/.autoreconf-done" ]; then
    (cd "$src" && autoreconf --force --install) && touch "$src/.autoreconf-done" || return 1
  fi
  (cd "$work" && "${configure_wrapper[@]}" "$src/configure" --host="$host" --prefix="$prefix" \
       --enable-static --disable-shared "${configure_args[@]}" &&
     "${make_wrapper[@]}" make -j "$jobs" "${make_args[@]}" &&
     "${make_wrapper[@]}" make install "${make_args[@]}")
}

# googletest's source comes with Debian's googletest package.
googletest_source=/usr/src/googletest

# The calculation's libraries and googletest for 64-bit Windows. GMP and
# MPFR are DLLs, shipped beside the program, so that a user can put other
# builds of them in their place as their licence (LGPL) asks; the rest is
# linked in.
mingw_libraries() {
  local prefix=$1 toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
  local gmp mpfr dc
  # Functions run in a stage do not stop at a failing command by
  # themselves (set -e is off there): every step returns on failure.
  gmp=$(debian_source gmp) && mpfr=$(debian_source mpfr4) &&
    dc=$(debian_source double-conversion) || return 1
  # Windows cannot build a DLL and a static library of them in one go.
  autotools_library "$prefix" x86_64-w64-mingw32 "$gmp" \
    CC=x86_64-w64-mingw32-gcc-posix CC_FOR_BUILD=gcc --enable-shared --disable-static || return 1
  # MPFR: the library alone (its manual would need makeinfo).
  autotools_library "$prefix" x86_64-w64-mingw32 "$mpfr" \
    CC=x86_64-w64-mingw32-gcc-posix --with-gmp="$prefix" --enable-shared --disable-static \
    -- SUBDIRS=src || return 1
  cmake_library "$prefix" "$toolchain" "$dc" -DVELARION_DEPS_PREFIX="$prefix" || return 1
  cmake_library "$prefix" "$toolchain" "$googletest_source" -DVELARION_DEPS_PREFIX="$prefix" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}
