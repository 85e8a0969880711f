#!/usr/bin/env bash
# Builds Velarion (release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" --preset release >/dev/null
cmake --build "$build" -j "$(nproc)" --target velarion
exec "$build/ui/app/velarion"
