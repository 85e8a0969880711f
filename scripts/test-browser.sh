#!/usr/bin/env bash
# The program's page in Debian's headless Chromium, driven by Selenium with
# Debian's chromium-driver (tests/web/page_test.py): the page as
# scripts/build-wasm.sh makes it, of the program with the questions the test
# asks of its window (build/wasm/test-site/); the program's own page differs
# only in those, and is left to build-wasm.sh, which saves CI a link of
# several minutes. The walk of
# tests/web/page_walk.json runs
#   - under Czech, at device pixel ratio 1, then with the server stopped
#     (the page must be installable and start from what its service worker
#     kept), then to "Konec" and the page's button that starts the program
#     again;
#   - under Czech at ratios 2 and 1.5;
#   - under US English at ratio 1.25 (a decimal point).
# Each in a viewport of 1366x768 CSS pixels.
# Pictures: build/screenshots/wasm-*.png.
#
#   ./scripts/test-browser.sh
#
# Qt and the libraries come from scripts/build-wasm.sh's cache (built there
# first when missing). Prints the time of each step; the exit status is
# non-zero when anything fails to build or any run fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VELARION_WASM_SOURCED=1
# shellcheck source=build-wasm.sh
source "$root/scripts/build-wasm.sh"
"$root/scripts/install-deps.sh" browser

step_start=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

mkdir -p "$cache"
wasm_libraries "$deps_prefix"
build_wasm_qt "$qt_prefix"
step "Qt and the libraries for WebAssembly"

configure_page_build
cmake --build "$page_build" -j "$jobs" --target velarion_page_test
test_site="$root/build/wasm/test-site"
rm -rf "$test_site"
site_page "$test_site" velarion_page_test Velarion
step "the page's test build"

pictures="$root/build/screenshots"
mkdir -p "$pictures"
rm -f "$pictures"/wasm-*.png
status=0
runs=0 passed=0
run() {
  echo "-- page_test.py $*"
  runs=$((runs + 1))
  if /usr/bin/python3 "$root/tests/web/page_test.py" "$test_site" "$@"; then
    passed=$((passed + 1))
  else
    status=1
  fi
  step "the page in Chromium, $*"
}
# The pictures are the Czech page's, at both ratios.
run --lang cs --scale 1 --pictures "$pictures" --offline --end
run --lang cs --scale 2 --pictures "$pictures"
run --lang cs --scale 1.5
run --lang en-US --scale 1.25
echo "== the walk in Chromium: $passed of $runs runs passed"
[ "$status" = 0 ] || echo "FAILED: the page in Chromium (above)"
exit "$status"
