#!/usr/bin/env bash
# Velarion for Windows, tested under wine:
#
#   1. the calculation and window test suites built for Windows run under
#      wine, the window tests on the offscreen platform: every test in the
#      English locale, the window and chart tests again in the Czech one;
#   2. the installer is installed silently into a fresh wine prefix; the
#      installed program is started on a virtual X server with a window
#      manager, found by its title and pictured; a joint worked out from the
#      keyboard must show the same result text as the Linux program given the
#      same keys; the charts tab and the about box are pictured too;
#   3. the program is uninstalled silently, and nothing it installed is left.
#
#   ./scripts/test-windows.sh
#
# Pictures go to build/windows/screenshots/. Prints the time of each step;
# the exit status is non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" windows x11 locales
# shellcheck source=lib/czech-locale.sh
source "$root/scripts/lib/czech-locale.sh"
ensure_czech_locale

step_start=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

"$root/scripts/build-windows.sh" --tests
VELARION_WINDOWS_SOURCED=1 source "$root/scripts/build-windows.sh"
step "build"

wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
shots="$build/screenshots"
mkdir -p "$shots"

# --- 1. the test suites under wine ---------------------------------------------

# The offscreen platform draws with FreeType from one folder of font files:
# the faces the window asks for, as on Linux.
fonts="$build/fonts"
rm -rf "$fonts" && mkdir -p "$fonts"
for face in /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
            /usr/share/wine/fonts/ms_sans_serif.ttf; do
  [ -f "$face" ] && ln -s "$face" "$fonts/"
done

# The test programs run under the emulator command of the build's toolchain
# file (wine in the build's own prefix), with the DLLs and fonts above.
mapfile -t emulator <"$build/emulator-command.txt"
test_prefix="$build/wine"
suite_env=(env WINEPATH="$windows_dll_path" QT_QPA_FONTDIR="Z:$fonts")
# A fresh wine prefix takes a while to set up: done once.
if [ ! -f "$test_prefix/system.reg" ]; then
  "${suite_env[@]}" "${emulator[@]}" wineboot --init >/dev/null 2>&1
  WINEPREFIX="$test_prefix" "$wineserver" --wait
fi
# The wine server and wine's own services stay up while tests are discovered
# and run; started here with no pipe of a test program open, since a service
# holding a test's output pipe would keep CTest waiting for that test.
WINEPREFIX="$test_prefix" "$wineserver" --persistent </dev/null >/dev/null 2>&1
"${suite_env[@]}" "${emulator[@]}" wineboot </dev/null >/dev/null 2>&1
stop_test_wine() { WINEPREFIX="$test_prefix" "$wineserver" --kill 2>/dev/null || true; }
trap stop_test_wine EXIT

status=0
# Now and then a program fails to start under wine, ending at once with no
# output; a test that fails that way is run once more. A wrong result fails
# both times.
LC_ALL=C.UTF-8 "${suite_env[@]}" ctest --test-dir "$build" --output-on-failure -j 2 \
  --repeat until-pass:2 || status=1
step "tests under wine, English locale"
LC_ALL=$czech "${suite_env[@]}" ctest --test-dir "$build" --output-on-failure -j 2 \
  --repeat until-pass:2 -L window || status=1
step "window and chart tests under wine, Czech locale"
stop_test_wine

# --- 2. the installer, the installed program, the uninstaller -----------------

"$root/scripts/lib/windows-installer-check.sh" "$build" "$shots" || status=1
step "installer, installed program, uninstaller"
exit "$status"
