#!/usr/bin/env bash
# Start-up time and peak memory of velarion against the smallest Qt Widgets
# program (bench/minimal_qt.cpp), both Release builds of this tree, measured
# side by side under Xvfb: N runs of each, alternating, after one warm-up run
# of each. Time is from launch to the first painted frame of the window,
# memory the peak resident set (bench/first_frame_probe.cpp).
#
#   ./scripts/bench-startup.sh [N]     (N runs of each program, default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
"$root/scripts/install-deps.sh" x11
build="$root/build/startup"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELARION_BUILD_TESTS=OFF \
      -DVELARION_BUILD_PACKAGING=OFF >/dev/null
cmake --build "$build" -j 2 --target velarion minimal_qt first_frame_probe >/dev/null

# A private X server with a black root (the probe waits for the first
# non-black pixel); -noreset spares a server reset after every client.
runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp 3>"$runtime/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
[ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$runtime/display")"
export XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb

probe="$build/bench/first_frame_probe"
velarion="$build/ui/velarion"
minimal="$build/bench/minimal_qt"
"$probe" "$velarion" >/dev/null
"$probe" "$minimal" >/dev/null
: >"$runtime/velarion"
: >"$runtime/minimal"
for _ in $(seq "$runs"); do
  "$probe" "$velarion" >>"$runtime/velarion"
  "$probe" "$minimal" >>"$runtime/minimal"
done

median() {  # median of column $1 of file $2
  sort -n -k"$1,$1" "$2" | awk -v c="$1" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
v_ms=$(median 1 "$runtime/velarion"); m_ms=$(median 1 "$runtime/minimal")
v_kb=$(median 2 "$runtime/velarion"); m_kb=$(median 2 "$runtime/minimal")
v_cpu=$(median 3 "$runtime/velarion"); m_cpu=$(median 3 "$runtime/minimal")
echo "medians of $runs runs each, alternating:"
printf '  %-10s %8s ms to first frame %8s KiB peak memory %8s ms processor time\n' \
  velarion "$v_ms" "$v_kb" "$v_cpu" minimal_qt "$m_ms" "$m_kb" "$m_cpu"
awk -v a="$v_ms" -v b="$m_ms" -v c="$v_kb" -v d="$m_kb" -v e="$v_cpu" -v f="$m_cpu" \
  'BEGIN {printf "  ratio      %8.2fx start-up time %8.2fx peak memory %8.2fx processor time\n", a / b, c / d, e / f}'
echo "  (goal: at most 1.30x start-up time and peak memory)"
