#!/usr/bin/env bash
# Starts Velarion under a virtual X server and writes PNG pictures of it into
# build/screenshots/: the route tab at start-up (the program itself, as the X
# server shows it), the route tab with all five joints and the four fibre
# sections filled in and computed, and the chart tab once per chart (both by
# tools/screenshot_driver, which drives the real window); also the window
# icon as the X server got it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" x11
build="$root/build/shots"
out="$root/build/screenshots"
cmake -S "$root" --preset shots >/dev/null
cmake --build "$build" -j "$(nproc)" --target velarion screenshot_driver
mkdir -p "$out"

# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_xvfb
}
trap cleanup EXIT
start_xvfb 1280x1024x24 || exit 1
export QT_QPA_PLATFORM=xcb

# The program as a user starts it.
"$build/ui/app/velarion" &
program_pid=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Velarion$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5  # let the first frame settle
import -window "$window" "$out/route-startup.png"
echo "$out/route-startup.png"
# The window icon as the X server holds it for the window (_NET_WM_ICON:
# width, height, then ARGB pixels), written out as a picture too.
xprop -id "$window" -notype 32c _NET_WM_ICON | python3 -c '
import sys, subprocess
values = [int(v) for v in sys.stdin.read().split("=", 1)[-1].replace(",", " ").split() if v.isdigit()]
if len(values) < 3:
    sys.exit("window icon on the X server: none")
width, height, pixels = values[0], values[1], values[2:]
rgba = b"".join(bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24)) for p in pixels[: width * height])
subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgba:-", sys.argv[1]], input=rgba, check=True)
print(f"window icon on the X server: {width}x{height}, {sys.argv[1]}")
' "$out/window-icon.png"
# Ctrl+K ends the program.
xdotool windowfocus --sync "$window" key ctrl+k
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$program_pid" 2>/dev/null; then echo "Ctrl+K did not end the program" >&2; exit 1; fi
program_pid=

"$build/tools/screenshot_driver" "$out"
