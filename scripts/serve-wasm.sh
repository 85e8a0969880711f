#!/usr/bin/env bash
# Serves the page that scripts/build-wasm.sh builds, on this machine alone,
# for a person to open in a browser.
#
#   ./scripts/serve-wasm.sh [port]     (default 8080)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site="$root/build/wasm/site"
port=${1:-8080}
if [ ! -f "$site/index.html" ]; then
  echo "no page in $site: run scripts/build-wasm.sh first" >&2
  exit 1
fi
echo "Velarion: http://127.0.0.1:$port/ (the one-label measure: /baseline/)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
