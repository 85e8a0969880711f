#!/usr/bin/env bash
# Builds the calculation core and its tests for WebAssembly with Debian's
# emscripten and runs them under node, through CTest: the test programs, the
# exact reference check of the number text conversions and the comparison of
# the generated joints' losses with their golden file, bit for bit, as on the
# other platforms.
#
#   ./scripts/test-wasm.sh
#
# The libraries come from scripts/build-wasm.sh's cache (built there first
# when missing). Prints the time of each step; the exit status is non-zero
# when anything fails to build or any test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VELARION_WASM_SOURCED=1
# shellcheck source=build-wasm.sh
source "$root/scripts/build-wasm.sh"
build="$root/build/wasm/core-tests"

step_start=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

mkdir -p "$cache"
wasm_libraries "$deps_prefix"
step "libraries for WebAssembly"

cmake -S "$root" --preset test-wasm-core -DVELARION_DEPS_PREFIX="$deps_prefix" >/dev/null
cmake --build "$build" -j "$jobs"
step "core and its tests"

(cd "$build" && ctest --no-tests=error --output-on-failure -j "$jobs")
step "core tests under node"
