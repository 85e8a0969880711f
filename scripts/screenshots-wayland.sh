#!/usr/bin/env bash
# Starts a headless Weston (a Wayland compositor drawing into memory) and
# tools/screenshot_driver in it with the about box and an error box on
# view, then takes the compositor's own picture of its screen into
# build/screenshots/wayland-boxes.png. The client's Wayland requests go to
# build/screenshots/wayland-requests.log: each box names the main window as
# its parent there (xdg_toplevel.set_parent), which is what a compositor
# places and frames a dialog by; Weston's own shell still places it by its
# usual rule.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" wayland
build="$root/build/shots"
out="$root/build/screenshots"
cmake -S "$root" --preset shots >/dev/null
cmake --build "$build" -j "$(nproc)" --target screenshot_driver
mkdir -p "$out"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-velarion QT_QPA_PLATFORM=wayland
# --debug lets weston-screenshooter take the picture.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 \
       --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { echo "weston did not start" >&2; exit 1; }

WAYLAND_DEBUG=client "$build/tools/screenshot_driver" --boxes 8 2>"$runtime/requests.log" &
driver_pid=$!
sleep 5  # both boxes on view and drawn
(cd "$runtime" && weston-screenshooter)
wait "$driver_pid"
mv "$runtime"/wayland-screenshot-*.png "$out/wayland-boxes.png"
grep -E 'get_toplevel|set_parent|set_title' "$runtime/requests.log" | grep -- '->' >"$out/wayland-requests.log" || true
echo "$out/wayland-boxes.png"
cat "$out/wayland-requests.log"
