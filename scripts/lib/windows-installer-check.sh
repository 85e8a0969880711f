#!/usr/bin/env bash
# The Windows installer as a user meets it, under wine on a virtual X server
# with a window manager, in a wine prefix of its own (a fresh "computer"):
#
#   - installed silently (/S) for the current user; the program, its DLLs,
#     the Start-menu entry and the uninstaller's registry entry are there;
#   - the installed program is started, found by its title and pictured; a
#     joint is worked out from the keyboard and its result copied (Ctrl+C)
#     from the label; the Linux program given the same keys must show the
#     same text; the charts tab and the about box are pictured; Ctrl+K ends it;
#   - the installer is started again, by hand, and its pages pictured up to
#     the folder page, where it is cancelled;
#   - the uninstaller (/S) removes the folder, the entry and the registry keys.
#
#   windows-installer-check.sh BUILD SHOTS
#
# BUILD is the Windows build folder (with the installer in it), SHOTS the
# folder for the pictures. Called by scripts/test-windows.sh.
set -euo pipefail
build=$1
shots=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
installer=$(find "$build" -maxdepth 1 -name 'Velarion-*-x64-setup.exe' | head -n 1)
[ -n "$installer" ] || { echo "no installer in $build" >&2; exit 1; }
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The user's regional settings are Czech: a decimal comma.
export LC_ALL=cs_CZ.UTF-8

# The Linux program, to compare with.
native="$root/build/windows-native-reference"
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DVELARION_BUILD_TESTS=OFF \
      -DVELARION_BUILD_BENCH=OFF -DVELARION_BUILD_PACKAGING=OFF >/dev/null
cmake --build "$native" -j "$(nproc)" --target velarion >/dev/null

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# --- a virtual X server with a window manager -----------------------------------

# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
pids=()
cleanup() {
  [ -n "$runtime" ] && WINEPREFIX="$runtime/wine" "$wineserver" --kill 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
}
trap cleanup EXIT
start_xvfb 1366x768x24 || exit 1
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

export WINEPREFIX="$runtime/wine"
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" --wait

# wait_window TITLE-REGEX: the id of the visible window with that title.
wait_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] &&
      { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
shot() { sleep "${2:-1}"; import -window root "$shots/$1.png"; echo "picture: $shots/$1.png"; }
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
reg_value() {  # reg_value KEY VALUE
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velarion'

# --- silent install ------------------------------------------------------------------

started=$(date +%s.%N)
"$wine" "$installer" /S
"$wineserver" --wait
echo "silent install: $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
location=$(reg_value "$uninstall_key" InstallLocation)
[ -n "$location" ] || { echo "FAILED: no uninstall entry in the registry after the install"; exit 1; }
folder=$("$wine" winepath -u "$location" 2>/dev/null | tr -d '\r')
folder=${folder%/}
echo "installed into $location ($folder)"
for file in velarion.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
            libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  [ -f "$folder/$file" ] || fail "$file is not installed"
done
echo "installed size: $(du -sk "$folder" | cut -f1) KiB, installer: $(du -k "$installer" | cut -f1) KiB"
[ "$(reg_value "$uninstall_key" DisplayName)" = Velarion ] || fail "the uninstall entry has no name"
shortcut=$(find "$WINEPREFIX/drive_c" -name 'Velarion.lnk' | head -n 1)
[ -n "$shortcut" ] && pass "Start-menu entry: ${shortcut#"$WINEPREFIX"/}" || fail "no Start-menu entry"

# --- one joint from the keyboard, copied from its result label ------------------------

# The keys: from the tabs to joint 1, "Konektor" by its letter, the loss model
# "Ztráty průřezem jádra" by Down twice, past its two inputs (defaults kept)
# to the joint's button, Enter. The result is selected by a triple click on
# its label (the whole line) and copied with Ctrl+C.
joint_keys=(Tab Tab k Tab Down Down Tab Tab Tab Return)
# A point on joint 1's result label in the window's client area, which the
# window's fixed layout puts at the same place on every platform.
result_x=200
result_y=623
# And one on the chart list of the charts tab.
chart_list_x=165
chart_list_y=105
# copy_result WINDOW: the result text as the clipboard has it.
copy_result() {
  local window=$1
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.3
  keys "${joint_keys[@]}"
  sleep 0.5
  xdotool mousemove --window "$window" "$result_x" "$result_y" click --repeat 3 --delay 80 1
  sleep 0.3
  keys ctrl+c
  xclip -o -selection clipboard 2>/dev/null || true
}

"$wine" "$folder/velarion.exe" &
window=$(wait_window '^Velarion$') || { echo "FAILED: the installed program's window did not appear"; exit 1; }
pass "the installed program's window is on the screen"
shot installed-startup
windows_result=$(copy_result "$window")
shot installed-joint 0.5
# The charts tab (Ctrl+Tab) with a chart chosen from its list (a click opens
# it, Down and Enter choose), then the about box (Ctrl+O), then Ctrl+K.
keys ctrl+Tab
xdotool mousemove --window "$window" "$chart_list_x" "$chart_list_y" click 1
sleep 0.5
keys Down Return
shot installed-charts
keys ctrl+o
about=$(wait_window '^O programu') && shot installed-about || fail "the about box did not appear"
[ -n "${about:-}" ] && { xdotool windowactivate --sync "$about" 2>/dev/null || true; keys Return; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
keys ctrl+k
"$wineserver" --wait
xdotool search --onlyvisible --name '^Velarion$' >/dev/null 2>&1 && fail "Ctrl+K did not end the program"

"$native/ui/velarion" &
native_pid=$!
pids+=("$native_pid")
native_window=$(wait_window '^Velarion$') || { echo "FAILED: the Linux program's window did not appear"; exit 1; }
linux_result=$(copy_result "$native_window")
kill "$native_pid" 2>/dev/null || true
echo "joint 1 on Windows: '$windows_result', on Linux: '$linux_result'"
if [ -n "$linux_result" ] && [ "$windows_result" = "$linux_result" ]; then
  pass "the installed program shows the Linux program's result"
else
  fail "the results differ or were not copied"
fi

# --- the installer's pages, by hand --------------------------------------------------

"$wine" "$installer" &
setup=$(wait_window 'Velarion') || fail "the installer's window did not appear"
if [ -n "${setup:-}" ]; then
  shot installer-1-welcome 1.5
  for page in 2-licence 3-users 4-folder; do
    keys Return
    shot "installer-$page"
  done
  keys Escape
  sleep 0.5
  keys Return   # "really quit the installation?"
fi
"$wineserver" --wait

# --- silent uninstall --------------------------------------------------------------

uninstaller=$(reg_value "$uninstall_key" QuietUninstallString)
[ -n "$uninstaller" ] || fail "the uninstall entry has no silent command"
"$wine" "$folder/uninstall.exe" /S /CurrentUser
"$wineserver" --wait
[ -e "$folder" ] && fail "the program's folder is left: $(find "$folder" | head)" || pass "the program's folder is gone"
[ -n "$(reg_value "$uninstall_key" DisplayName)" ] && fail "the uninstall entry is left" || pass "the uninstall entry is gone"
[ -n "$shortcut" ] && [ -e "$shortcut" ] && fail "the Start-menu entry is left" || pass "the Start-menu entry is gone"

echo "installer check: $failures failure(s)"
[ "$failures" -eq 0 ]
