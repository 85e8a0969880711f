#!/usr/bin/env bash
# Builds the calculation core and its tests with another C++ library and runs
# them, to show that it computes the same bits there:
#
#   libcxx   clang with libc++ (the C++ library of the Apple platforms);
#            double-conversion and googletest built against libc++ first
#            (from Debian's sources, kept in build/cross/deps for later runs)
#
# The build runs the calc test programs, the exact reference check of the
# number text conversions and the comparison of the generated joints' losses
# with their golden file, through CTest. The other platforms have scripts of
# their own, which run every test there, these included: 64-bit ARM Linux
# scripts/test-arm64.sh (under qemu-user), Windows scripts/test-windows.sh
# (under wine).
#
#   ./scripts/test-cross.sh [TARGET...]   (default: all)
#
# Prints each target's result and the time of each stage; the exit status is
# non-zero when any target fails to build or fails a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(libcxx)
for target in "${targets[@]}"; do
  case "$target" in
    libcxx) ;;
    aarch64) echo "aarch64: run scripts/test-arm64.sh (every test under qemu-user)" >&2; exit 2 ;;
    mingw) echo "mingw: run scripts/test-windows.sh (every test under wine)" >&2; exit 2 ;;
    *) echo "unknown target: $target" >&2; exit 2 ;;
  esac
done

cross="$root/build/cross"
sources="$cross/sources"
jobs=$(nproc)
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

# shellcheck source=lib/from-source.sh
source "$root/scripts/lib/from-source.sh"

libcxx_libraries() {
  local prefix=$1 toolchain=$root/cmake/toolchains/clang-libcxx.cmake dc
  dc=$(debian_source double-conversion) || return 1
  cmake_library "$prefix" "$toolchain" "$dc" || return 1
  cmake_library "$prefix" "$toolchain" "$googletest_source" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

# --- one target -------------------------------------------------------------------

run_target() {
  # The target's build folder is its CMake preset's (build/cross/TARGET).
  local target=$1
  local build="$cross/$target" prefix="$cross/deps/$target"
  local configure_args=()
  stage_times=""
  case "$target" in
    libcxx)
      stage "libraries for libc++" "$log_dir/$target-libraries.log" libcxx_libraries "$prefix" || return 1
      configure_args=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  esac
  stage configure "$log_dir/$target-configure.log" \
    cmake -S "$root" --preset "$target" "${configure_args[@]}" || return 1
  stage build "$log_dir/$target-build.log" cmake --build "$build" -j "$jobs" || return 1
  local status=0
  stage test "$log_dir/$target-test.log" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" || status=$?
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
