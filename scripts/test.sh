#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. The window and chart tests
# of the normal build run once more under the Czech locale, whose decimal
# comma shows any number that follows the C library's locale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" packaging locales
# shellcheck source=lib/czech-locale.sh
source "$root/scripts/lib/czech-locale.sh"
ensure_czech_locale
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for variant in normal sanitize; do
  build="$root/build/test-$variant"
  sanitize=OFF; type=RelWithDebInfo
  [ "$variant" = sanitize ] && { sanitize=ON; type=Debug; }
  echo "== $variant build =="
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=$type -DVELARION_SANITIZE=$sanitize \
        -DVELARION_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
  if [ "$variant" = normal ]; then
    echo "== window and chart tests under $czech =="
    LC_ALL=$czech ctest --test-dir "$build" --output-on-failure -j "$jobs" -L window
  fi
done
