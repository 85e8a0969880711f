#!/usr/bin/env bash
# A picture of the page that scripts/build-wasm.sh builds, as headless
# Chromium shows it once the program has drawn its window:
# build/screenshots/wasm-route.png, at 1366×768.
#
#   ./scripts/screenshot-wasm.sh
#
# The site is served on 127.0.0.1 by scripts/serve-wasm.sh for the time of
# the picture. Chromium draws WebGL with its software renderer, as there is
# no graphics card to draw with.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" browser
out="$root/build/screenshots"
port=${VELARION_PAGE_PORT:-8765}
mkdir -p "$out"
profile=$(mktemp -d)
"$root/scripts/serve-wasm.sh" "$port" >/dev/null 2>&1 &
server_pid=$!
cleanup() { kill "$server_pid" 2>/dev/null || true; rm -rf "$profile"; }
trap cleanup EXIT
for _ in $(seq 50); do
  (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.2
done
# Virtual time runs on until the page has loaded and started the program,
# and the picture is taken after it.
chromium --headless=new --no-sandbox --user-data-dir="$profile" --lang=cs \
  --use-angle=swiftshader --enable-unsafe-swiftshader --hide-scrollbars \
  --window-size=1366,768 --virtual-time-budget="${VELARION_PAGE_WAIT_MS:-30000}" \
  --screenshot="$out/wasm-route.png" "http://127.0.0.1:$port/" 2>"$out/wasm-route.log" || {
  cat "$out/wasm-route.log" >&2
  exit 1
}
echo "$out/wasm-route.png"
