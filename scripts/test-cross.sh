#!/usr/bin/env bash
# Builds the calculation core and its tests for other platforms and runs them
# there, to show that every platform computes the same bits:
#
#   mingw    64-bit Windows: MinGW-w64, static, tests run under wine; GMP,
#            MPFR, double-conversion and googletest are built from Debian's
#            sources first (kept in build/cross/deps for later runs)
#   libcxx   clang with libc++ (the C++ library of the Apple platforms);
#            double-conversion and googletest built against libc++ first
#
# Each build runs the calc test programs, the exact reference check of the
# number text conversions and the comparison of the generated joints' losses
# with their golden file, through CTest, so under the emulator that the
# target's toolchain file names. 64-bit ARM Linux is scripts/test-arm64.sh's:
# it runs every test, these included, built for arm64 under qemu-user.
#
#   ./scripts/test-cross.sh [TARGET...]   (default: both)
#
# Prints each target's result and the time of each stage; the exit status is
# non-zero when any target fails to build or fails a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(mingw libcxx)
for target in "${targets[@]}"; do
  case "$target" in
    mingw | libcxx) ;;
    aarch64) echo "aarch64: run scripts/test-arm64.sh (every test under qemu-user)" >&2; exit 2 ;;
    *) echo "unknown target: $target" >&2; exit 2 ;;
  esac
done

cross="$root/build/cross"
sources="$cross/sources"
jobs=2
mkdir -p "$cross" "$sources"
log_dir="$cross/logs"
mkdir -p "$log_dir"

# --- timing and the summary ---------------------------------------------------

summary=()
failed_targets=()
now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f", b - a }'; }
# stage NAME LOG COMMAND...: runs a stage with its output in LOG, records its
# time; prints the end of the log when it fails.
stage_times=""
stage() {
  local name=$1 log=$2 start status=0
  shift 2
  start=$(now)
  echo "-- $name (log: ${log#"$root"/})"
  "$@" >"$log" 2>&1 || status=$?
  local took
  took=$(seconds_since "$start")
  stage_times+="$name ${took}s, "
  if [ "$status" -ne 0 ]; then
    echo "   failed after ${took}s; end of the log:"
    tail -n 25 "$log" | sed 's/^/   | /'
  else
    echo "   ${took}s"
  fi
  return "$status"
}

# --- packages and sources -------------------------------------------------------

start=$(now)
"$root/scripts/install-deps.sh" cross
echo "== packages: $(seconds_since "$start")s"

# Debian's source of a package, unpacked with its patches (once), in a
# folder named after the package and its version.
debian_source() {
  local package=$1 dir
  dir=$(find "$sources/" -maxdepth 1 -type d -name "$package-*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$sources" && apt-get -o DPkg::Lock::Timeout=600 source -q "$package" >&2) &&
      dir=$(find "$sources/" -maxdepth 1 -type d -name "$package-*" | head -n 1)
    [ -n "$dir" ] || { echo "no source of $package (are deb-src entries configured?)" >&2; return 1; }
  fi
  echo "${dir%/}"
}

# --- libraries built from source, cached per prefix ----------------------------

# Each library is built once per prefix, in a work folder that is removed
# afterwards; a stamp named after the source marks it done, so a second run
# reuses the prefix as it is.
# build_once PREFIX SOURCE COMMAND...   (COMMAND finds the folder in $work)
build_once() {
  local prefix=$1 src=$2 stamp="$1/stamps/$(basename "$2")"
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
  (cd "$work" && "$src/configure" --host="$host" --prefix="$prefix" \
       --enable-static --disable-shared "${configure_args[@]}" &&
     make -j "$jobs" "${make_args[@]}" && make install "${make_args[@]}")
}

# googletest's source comes with Debian's googletest package.
googletest_source=/usr/src/googletest

mingw_libraries() {
  local prefix=$1 toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
  local gmp mpfr dc
  # Functions run in a stage do not stop at a failing command by
  # themselves (set -e is off there): every step returns on failure.
  gmp=$(debian_source gmp) && mpfr=$(debian_source mpfr4) &&
    dc=$(debian_source double-conversion) || return 1
  autotools_library "$prefix" x86_64-w64-mingw32 "$gmp" \
    CC=x86_64-w64-mingw32-gcc-posix CC_FOR_BUILD=gcc || return 1
  # MPFR: the library alone (its manual would need makeinfo).
  autotools_library "$prefix" x86_64-w64-mingw32 "$mpfr" \
    CC=x86_64-w64-mingw32-gcc-posix --with-gmp="$prefix" -- SUBDIRS=src || return 1
  cmake_library "$prefix" "$toolchain" "$dc" -DVELARION_DEPS_PREFIX="$prefix" || return 1
  cmake_library "$prefix" "$toolchain" "$googletest_source" -DVELARION_DEPS_PREFIX="$prefix" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

libcxx_libraries() {
  local prefix=$1 toolchain=$root/cmake/toolchains/clang-libcxx.cmake dc
  dc=$(debian_source double-conversion) || return 1
  cmake_library "$prefix" "$toolchain" "$dc" || return 1
  cmake_library "$prefix" "$toolchain" "$googletest_source" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

# --- wine ---------------------------------------------------------------------

# Programs of the Windows build run under the emulator command that its
# toolchain file gives (wine in the prefix below); the configured build
# writes it down, and wine's own wineboot runs through it the same way.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
wine_prefix="$cross/wine"
wine_env() { WINEPREFIX="$wine_prefix" "$@"; }
emulator=()
read_emulator() { mapfile -t emulator <"$1/emulator-command.txt"; }
# A fresh wine prefix takes a while to set up: done once, before any test.
prepare_wine() {
  [ -f "$wine_prefix/system.reg" ] && return 0
  "${emulator[@]}" wineboot --init && wine_env "$wineserver" --wait
}
# The wine server and wine's own services (started by the first program)
# stay up while test programs are discovered and run. They are started here
# with no pipe of a test program open: a service holding a test's output pipe
# would keep CTest waiting for that test forever.
start_wine() {
  wine_env "$wineserver" --persistent </dev/null >/dev/null 2>&1 &&
    "${emulator[@]}" wineboot </dev/null >/dev/null 2>&1
}
stop_wineserver() { wine_env "$wineserver" --kill 2>/dev/null || true; }
trap stop_wineserver EXIT

# --- one target -------------------------------------------------------------------

run_target() {
  local target=$1 build="$cross/$target" prefix="$cross/deps/$target" toolchain
  local configure_args=()
  stage_times=""
  case "$target" in
    mingw)
      toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
      stage "libraries for Windows" "$log_dir/$target-libraries.log" mingw_libraries "$prefix" || return 1
      configure_args=(-DVELARION_DEPS_PREFIX="$prefix" -DVELARION_WINEPREFIX="$wine_prefix") ;;
    libcxx)
      toolchain=$root/cmake/toolchains/clang-libcxx.cmake
      stage "libraries for libc++" "$log_dir/$target-libraries.log" libcxx_libraries "$prefix" || return 1
      configure_args=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  esac
  stage configure "$log_dir/$target-configure.log" \
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DVELARION_BUILD_UI=OFF -DVELARION_BUILD_BENCH=OFF -DVELARION_BUILD_TESTS=ON \
          "${configure_args[@]}" || return 1
  if [ "$target" = mingw ]; then
    read_emulator "$build" || return 1
    stage "wine prefix" "$log_dir/wine-prefix.log" prepare_wine || return 1
    start_wine || return 1
  fi
  stage build "$log_dir/$target-build.log" cmake --build "$build" -j "$jobs" || return 1
  local status=0
  # Now and then a program fails to start under wine, ending at once with no
  # output; a test that fails that way is run once more. A wrong result
  # fails both times.
  local retry=()
  [ "$target" = mingw ] && retry=(--repeat until-pass:2)
  stage test "$log_dir/$target-test.log" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" "${retry[@]}" || status=$?
  [ "$target" = mingw ] && stop_wineserver
  # The golden file's line (from CTest's record of every test's output),
  # CTest's count, and the reference check's own count when it failed.
  grep -hE 'bit for bit as in the golden file|^differing lines: ' \
    "$build/Testing/Temporary/LastTest.log" 2>/dev/null | sed 's/^/   /'
  grep -E '^[0-9]+% tests passed|^disagreements: ' "$log_dir/$target-test.log" | sed 's/^/   /'
  return "$status"
}

for target in "${targets[@]}"; do
  echo "== $target"
  start=$(now)
  result=passed
  run_target "$target" || { result=FAILED; failed_targets+=("$target"); }
  line=$(printf '%-8s %-7s %5ss  (%s)' "$target" "$result" "$(seconds_since "$start")" "${stage_times%, }")
  # Failing tests of this run, the cases of one parameterised test counted
  # under its name.
  failing="$cross/$target/Testing/Temporary/LastTestsFailed.log"
  if [ "$result" = FAILED ] && [ -s "$failing" ] && [ "$failing" -nt "$log_dir/$target-build.log" ]; then
    line+=$'\n'"$(cut -d: -f2- "$failing" | sed 's/  # GetParam.*//; s|^\([^/]*/[^/]*\)/.*|\1/*|' |
                  uniq -c | awk '{ printf "           %3d failing: %s\n", $1, $2 }')"
  fi
  summary+=("$line")
done

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
[ ${#failed_targets[@]} -eq 0 ]
