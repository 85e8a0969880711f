#!/usr/bin/env bash
# Builds the calculation and window tests for arm64 with the cross compiler of
# a multiarch Debian system and runs them under qemu-user, headless. Prints
# how long each step took. Not part of the test command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test-arm64"
export QT_QPA_PLATFORM=offscreen
started=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

step_start=$SECONDS
"$root/scripts/install-deps.sh" arm64
step "packages"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELARION_BUILD_BENCH=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/aarch64-linux-gnu.cmake" >/dev/null
cmake --build "$build" -j 2
step "build"
# qemu-user 7.2 refuses the clone() with a pidfd that QProcess forks with
# ("fork failure: Invalid argument"), so the one test that starts a child
# program cannot run under it; it runs in the native test build.
echo "== left out under qemu-user: SystemLocaleTest (starts a child program)"
status=0
ctest --test-dir "$build" --output-on-failure -j 2 -E '^SystemLocaleTest\.' || status=$?
step "tests under qemu-user"
echo "== total: $((SECONDS - started)) s"
exit "$status"
