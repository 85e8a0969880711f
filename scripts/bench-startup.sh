#!/usr/bin/env bash
# Start-up time and peak memory of velarion against the smallest Qt Widgets
# program (bench/minimal_qt.cpp), both Release builds of this tree, measured
# side by side under Xvfb: N runs of each, alternating, after one warm-up run
# of each. Time is from launch to the first painted frame of the window,
# memory the peak resident set (bench/first_frame_probe.cpp).
#
# A third program, measured in the same rounds, is minimal_qt with its window
# opened at the size of velarion's: what so large a window costs by itself
# (its picture in memory, the X server filling it), told apart from what the
# program puts in it. Not under --windows, where the X window wine shows
# holds Windows' own frame.
#
#   ./scripts/bench-startup.sh [N] [--windows]   (N runs of each program, default 20)
#
# --windows measures the Windows build under wine instead: velarion as the
# installer installs it into a fresh wine prefix, and minimal_qt, built the
# same way, beside it in the installed folder (so both load the same DLLs),
# each started by wine with the wine server already running.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
windows=0
for argument in "$@"; do
  case "$argument" in
    --windows) windows=1 ;;
    *) runs=$argument ;;
  esac
done
"$root/scripts/install-deps.sh" x11
build="$root/build/startup"
targets=(first_frame_probe)
[ "$windows" = 0 ] && targets+=(velarion minimal_qt)
cmake -S "$root" --preset startup >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

# A private X server with a black root (the probe waits for the first
# non-black pixel); -noreset spares a server reset after every client.
# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
cleanup() {
  if [ "$windows" = 1 ] && [ -n "$runtime" ]; then
    WINEPREFIX="$runtime/wine" "${wineserver:-wineserver}" --kill 2>/dev/null || true
  fi
  stop_xvfb
}
trap cleanup EXIT
start_xvfb 1280x1024x24 -br || exit 1
export QT_QPA_PLATFORM=xcb

probe="$build/bench/first_frame_probe"
if [ "$windows" = 0 ]; then
  velarion=("$build/ui/app/velarion")
  minimal=("$build/bench/minimal_qt")
else
  "$root/scripts/build-windows.sh" >/dev/null
  VELARION_WINDOWS_SOURCED=1 source "$root/scripts/build-windows.sh"
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
  export WINEPREFIX="$runtime/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$wine" wineboot --init >/dev/null 2>&1
  # A fresh prefix says it is Windows 7, on which the installer refuses.
  "$wine" winecfg -v win10
  "$wineserver" --wait
  "$wine" "$(find "$build" -maxdepth 1 -name 'Velarion-*-x64-setup.exe' | head -n 1)" /S
  "$wineserver" --wait
  folder=$(dirname "$(find "$WINEPREFIX/drive_c" -name velarion.exe | head -n 1)")
  cp "$build/bench/minimal_qt.exe" "$folder/"
  "$wineserver" --persistent
  velarion=("$wine" "$folder/velarion.exe")
  minimal=("$wine" "$folder/minimal_qt.exe")
fi
size=$("$probe" "${velarion[@]}" | awk '{print $4}')
"$probe" "${minimal[@]}" >/dev/null
programs=(velarion minimal)
if [ "$windows" = 0 ]; then
  sized=("${minimal[@]}" --size "$size")
  "$probe" "${sized[@]}" >/dev/null
  programs+=(sized)
fi
for name in "${programs[@]}"; do : >"$runtime/$name"; done
for _ in $(seq "$runs"); do
  "$probe" "${velarion[@]}" >>"$runtime/velarion"
  "$probe" "${minimal[@]}" >>"$runtime/minimal"
  [ "$windows" = 1 ] || "$probe" "${sized[@]}" >>"$runtime/sized"
done

median() {  # median of column $1 of file $2
  sort -n -k"$1,$1" "$2" | awk -v c="$1" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
v_ms=$(median 1 "$runtime/velarion"); m_ms=$(median 1 "$runtime/minimal")
v_kb=$(median 2 "$runtime/velarion"); m_kb=$(median 2 "$runtime/minimal")
v_cpu=$(median 3 "$runtime/velarion"); m_cpu=$(median 3 "$runtime/minimal")
echo "medians of $runs runs each, alternating$([ "$windows" = 1 ] && echo ', Windows build under wine'):"
row() { printf '  %-22s %8s ms to first frame %8s KiB peak memory %8s ms processor time\n' "$@"; }
ratio() {
  awk -v l="$1" -v a="$2" -v b="$3" -v c="$4" -v d="$5" -v e="$6" -v f="$7" \
    'BEGIN {printf "  %-22s %8.2fx start-up time %8.2fx peak memory %8.2fx processor time\n", l, a / b, c / d, e / f}'
}
row velarion "$v_ms" "$v_kb" "$v_cpu"
row minimal_qt "$m_ms" "$m_kb" "$m_cpu"
[ "$windows" = 1 ] || row "minimal_qt at $size" "$(median 1 "$runtime/sized")" \
  "$(median 2 "$runtime/sized")" "$(median 3 "$runtime/sized")"
ratio ratio "$v_ms" "$m_ms" "$v_kb" "$m_kb" "$v_cpu" "$m_cpu"
[ "$windows" = 1 ] || ratio "ratio to the same size" "$v_ms" "$(median 1 "$runtime/sized")" \
  "$v_kb" "$(median 2 "$runtime/sized")" "$v_cpu" "$(median 3 "$runtime/sized")"
