#!/usr/bin/env bash
# Instruction counts and peak heap of velarion and of the one-label program
# (bench/minimal_qt.cpp) from launch to their first painted frame, measured
# the same way under valgrind on a private Xvfb: unlike wall-clock times,
# instruction counts do not depend on how busy the machine is.
#
#   ./scripts/profile-startup.sh [build folder] [output folder]
#
# Without a build folder, both programs are built as scripts/bench-startup.sh
# builds them (Release, build/startup); a given folder must hold ui/app/velarion,
# bench/minimal_qt and bench/first_frame_probe (an older tree's, to compare).
# For each program the output folder (default build/profile) gets
# callgrind.<name> (read it with callgrind_annotate --inclusive=yes) and
# massif.<name> (ms_print); the summary goes to the standard output. The
# probe ends each program with SIGTERM once its window shows a painted
# pixel, and valgrind writes its figures as the program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" x11 profile
build=${1:-}
out=${2:-$root/build/profile}
if [ -z "$build" ]; then
  build="$root/build/startup"
  cmake -S "$root" --preset startup >/dev/null
  cmake --build "$build" -j "$(nproc)" --target first_frame_probe velarion minimal_qt >/dev/null
fi
mkdir -p "$out"

# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb 1280x1024x24 -br || exit 1
export QT_QPA_PLATFORM=xcb

probe="$build/bench/first_frame_probe"
for name in velarion minimal_qt; do
  case $name in
    velarion) program="$build/ui/app/velarion" ;;
    *) program="$build/bench/$name" ;;
  esac
  "$probe" valgrind -q --tool=callgrind --callgrind-out-file="$out/callgrind.$name" "$program" >/dev/null
  "$probe" valgrind -q --tool=massif --massif-out-file="$out/massif.$name" "$program" >/dev/null
  instructions=$(awk '/^summary:/ {print $2}' "$out/callgrind.$name")
  # The largest snapshot of the heap, with the allocator's own overhead.
  heap=$(awk -F= '/^mem_heap_B/ {b = $2} /^mem_heap_extra_B/ {if (b + $2 > m) m = b + $2} END {print m}' \
             "$out/massif.$name")
  printf '  %-10s %14s instructions to first frame %10s bytes peak heap\n' "$name" "$instructions" "$heap"
done
