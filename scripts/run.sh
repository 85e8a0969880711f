#!/usr/bin/env bash
# Builds Velarion (release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELARION_BUILD_TESTS=OFF -DVELARION_BUILD_BENCH=OFF \
      -DVELARION_BUILD_PACKAGING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target velarion
exec "$build/ui/app/velarion"
