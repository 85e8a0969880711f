#!/usr/bin/env bash
# Builds the calculation and window tests for arm64 with the cross compiler of
# a multiarch Debian system and runs them under qemu-user, headless: the
# calculation core's tests, its exact reference checks and the golden file
# of the generated joints' losses among them. Prints
# how long each step took. Not part of the test command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test-arm64"
started=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

step_start=$SECONDS
"$root/scripts/install-deps.sh" arm64
step "packages"
# Each test program is one test: under qemu a program's start costs more
# than most of its cases.
cmake -S "$root" --preset test-arm64 >/dev/null
cmake --build "$build" -j "$(nproc)"
step "build"
# qemu-user 7.2 refuses the clone() with a pidfd that QProcess forks with
# ("fork failure: Invalid argument"), so the tests that start a child
# program (label child-process) cannot run under it; they run in the native
# test build.
echo "== left out under qemu-user: the tests labelled child-process"
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j 2 -LE child-process || status=$?
step "tests under qemu-user"
echo "== total: $((SECONDS - started)) s"
exit "$status"
