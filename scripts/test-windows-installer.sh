#!/usr/bin/env bash
# The Windows installer, the installed program and the portable ZIP as users
# and packagers meet them, under wine on a virtual X server with a window
# manager, in a wine prefix of its own (a fresh "computer"):
#
#   - on wine's default Windows 7 the installer refuses, changing nothing;
#   - an earlier build with one more file is installed, then this build over
#     it: the folder then holds exactly this build's files, under one
#     uninstall entry and one Start-menu entry; the earlier build installed
#     over this one is refused silently;
#   - the installer, the program and the uninstaller are signed with the
#     certificate given (VELARION_SIGN_CERT), and their signatures verify
#     against the authority given: the test authority that
#     scripts/test-windows.sh makes, or for a real certificate the root of its
#     chain (VELARION_SIGN_ROOT); without one the chain's check is skipped
#     with its reason printed;
#   - the installed program is started, found by its title and pictured; a
#     joint is worked out from the keyboard and its result copied (Ctrl+C)
#     from the label, which must be the Linux program's text for the same
#     keys; while it runs, the installer and the uninstaller exit silently
#     with the program-running code and change nothing, and the installer
#     started by hand asks for it to be closed (pictured); the charts tab and
#     the about box are pictured; Ctrl+K ends it;
#   - the installer is started again by hand, and its pages pictured up to
#     the folder page, where it is cancelled;
#   - with the decimal separator set to "," and then "." in the registry, the
#     program reads and writes it (a change while it runs is the window
#     tests' on the windows platform: wine keeps each program's first reading
#     of the registry's number format);
#   - the program is pictured under code page 1252 (beside 1250, the Czech
#     locale's) and at 120 and 144 DPI; at 125 % and 150 % it fits a 1366 x
#     768 screen;
#   - the silent uninstaller removes the folder, the entry and the registry keys;
#   - an install for all users, then a plain silent install over it: one
#     entry, for all users; then removed;
#   - an install into a folder given with /D= (with spaces), then removed;
#   - the portable ZIP unpacked into a folder whose name has a space and
#     Czech letters starts and computes joint 1 as the Linux program does.
#
#   ./scripts/test-windows-installer.sh BUILD SHOTS [AUTHORITY]
#
# BUILD is the Windows build folder (with the installer, the ZIP and the
# staged folder in it), SHOTS the folder for the pictures, AUTHORITY the
# certificate of the authority whose chain the signatures must verify
# against. Called by scripts/test-windows.sh.
set -euo pipefail
build=$1
shots=$2
test_ca=${3:-}
root=$(cd "$(dirname "$0")/.." && pwd)
installer=$(find "$build" -maxdepth 1 -name 'Velarion-*-x64-setup.exe' | head -n 1)
portable_zip=$(find "$build" -maxdepth 1 -name 'Velarion-*-x64-portable.zip' | head -n 1)
stage="$build/packaging/windows/stage/Velarion"
[ -n "$installer" ] || { echo "no installer in $build" >&2; exit 1; }
[ -n "$portable_zip" ] || { echo "no portable ZIP in $build" >&2; exit 1; }
[ -f "$stage/velarion.exe" ] || { echo "no staged program folder in $stage" >&2; exit 1; }
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The user's regional settings are Czech: a decimal comma.
export LC_ALL=cs_CZ.UTF-8

# The installer's exit codes (velarion.nsi), as wine hands them on: the
# lowest byte.
exit_program_running=$((32 % 256))
exit_old_windows=$((1150 % 256))
exit_newer_installed=$((1638 % 256))

# The Linux program to compare with: the test command's own build.
# shellcheck source=lib/test-build.sh
source "$root/scripts/lib/test-build.sh"
native=$(configure_test_build normal)
cmake --build "$native" -j "$(nproc)" --target velarion >/dev/null

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# check DESCRIPTION COMMAND...: passes when COMMAND succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# --- a virtual X server with a window manager -----------------------------------

# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
pids=()
work=
cleanup() {
  if [ -n "$runtime" ]; then WINEPREFIX="$runtime/wine" "$wineserver" --kill 2>/dev/null || true; fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
  [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT
work=$(mktemp -d)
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
# wine_rc COMMAND...: runs a Windows program to its end, prints its exit
# code. (Wine's server is not waited for: the program may be running.)
wine_rc() {
  local rc=0
  "$wine" "$@" || rc=$?
  echo "$rc"
}
uninstall_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Velarion'
# The uninstall entries of Velarion, one line each: ROOT VERSION LOCATION.
entries() {
  local hive version
  for hive in HKCU HKLM; do
    version=$(reg_value "$hive\\$uninstall_path" DisplayVersion)
    [ -n "$version" ] && echo "$hive $version $(reg_value "$hive\\$uninstall_path" InstallLocation)"
  done
  return 0
}
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r' | sed 's:/$::'; }
shortcuts() { find "$WINEPREFIX/drive_c" -name 'Velarion.lnk' | wc -l; }
# A fresh install's files: the staged folder and the uninstaller.
expected_files=$( { (cd "$stage" && find . -type f -printf '%P\n'); echo uninstall.exe; } | sort)
files_of() { (cd "$1" && find . -type f -printf '%P\n') | sort; }
# What an install or uninstall may change: the files with their sizes and
# times, the entries and the Start-menu entries.
state_of() { find "$1" -printf '%P %s %T@\n' 2>/dev/null | sort; entries; shortcuts; }

# --- Windows older than 10 version 1809 -----------------------------------------------

# A fresh wine prefix says it is Windows 7.
rc=$(wine_rc "$installer" /S)
check "on Windows 7 the installer refuses (exit code $rc)" test "$rc" = "$exit_old_windows"
check "on Windows 7 nothing is installed" test -z "$(entries)" -a "$(shortcuts)" = 0
"$wine" winecfg -v win10
"$wineserver" --wait

# --- an earlier build, then this one over it ------------------------------------------

# The earlier build shipped one more file, which this build no longer has.
earlier_stage="$work/earlier/Velarion"
mkdir -p "$(dirname "$earlier_stage")"
cp -a "$stage" "$earlier_stage"
mkdir -p "$earlier_stage/styles"
cp "$stage/platforms/qwindows.dll" "$earlier_stage/styles/qwindowsvistastyle.dll"
earlier="$work/Velarion-0.9.0-x64-setup.exe"
cmake -DSETTINGS="$build/packaging/windows/installer-settings.cmake" -DSTAGE="$earlier_stage" \
      -DVERSION=0.9.0 -DOUTFILE="$earlier" -P "$root/packaging/windows/make-installer.cmake" >/dev/null
rc=$(wine_rc "$earlier" /S)
location=$(reg_value "HKCU\\$uninstall_path" InstallLocation)
folder=$(unix_path "$location")
check "the earlier build is installed (exit code $rc) with its extra file" \
  test "$rc" = 0 -a -f "$folder/styles/qwindowsvistastyle.dll"

started=$(date +%s.%N)
rc=$(wine_rc "$installer" /S)
echo "silent install over the earlier build: $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s, exit code $rc"
location=$(reg_value "HKCU\\$uninstall_path" InstallLocation)
[ -n "$location" ] || { echo "FAILED: no uninstall entry in the registry after the install"; exit 1; }
folder=$(unix_path "$location")
echo "installed into $location ($folder)"
echo "installed size: $(du -sk "$folder" | cut -f1) KiB, installer: $(du -k "$installer" | cut -f1) KiB," \
     "portable ZIP: $(du -k "$portable_zip" | cut -f1) KiB"
if [ "$(files_of "$folder")" = "$expected_files" ]; then
  pass "after the upgrade the folder holds exactly this build's $(wc -l <<<"$expected_files") files"
else
  fail "after the upgrade the folder differs from a fresh install:"
  diff <(echo "$expected_files") <(files_of "$folder") || true
fi
check "one uninstall entry, this build's: $(entries | tr '\n' ';')" \
  test "$(entries | wc -l)" = 1 -a "$(reg_value "HKCU\\$uninstall_path" DisplayVersion)" != 0.9.0
check "one Start-menu entry" test "$(shortcuts)" = 1

before=$(state_of "$folder")
rc=$(wine_rc "$earlier" /S)
check "the earlier build over this one is refused silently (exit code $rc)" test "$rc" = "$exit_newer_installed"
check "the refused install changed nothing" test "$before" = "$(state_of "$folder")"

# --- the signatures -------------------------------------------------------------------

# fingerprint PEM: the SHA-256 fingerprint of a file's first certificate.
fingerprint() { openssl x509 -in "$1" -noout -fingerprint -sha256 | cut -d= -f2; }
# signed_with FILE: FILE's signature carries the given certificate.
signed_with() {
  local parts status=1 certificate
  parts=$(mktemp -d)
  if osslsigncode extract-signature -pem -in "$1" -out "$parts/signature.pem" >/dev/null 2>&1; then
    openssl pkcs7 -in "$parts/signature.pem" -print_certs |
      awk -v dir="$parts" '/BEGIN CERTIFICATE/ { n++ } n { print > (dir "/" n ".crt") }'
    for certificate in "$parts"/*.crt; do
      [ -f "$certificate" ] && [ "$(fingerprint "$certificate")" = "$(fingerprint "$VELARION_SIGN_CERT")" ] && status=0
    done
  fi
  rm -rf "$parts"
  return "$status"
}
verifies_against() { osslsigncode verify -CAfile "$test_ca" -in "$1" >/dev/null 2>&1; }
if [ -z "${VELARION_SIGN_CERT:-}" ]; then
  fail "no signing certificate given (scripts/test-windows.sh makes a test one)"
else
  for signed in "$installer" "$folder/velarion.exe" "$folder/uninstall.exe"; do
    check "$(basename "$signed") is signed with $(basename "$VELARION_SIGN_CERT")" signed_with "$signed"
    if [ -n "$test_ca" ]; then
      check "$(basename "$signed")'s signature verifies against $(basename "$test_ca")" verifies_against "$signed"
    fi
  done
  if [ -z "$test_ca" ]; then
    echo "SKIPPED: the signatures' chain: no authority was given to verify it against" \
      "(VELARION_SIGN_ROOT names the root of a real certificate's chain)"
  fi
fi

# --- the installed program, and the installer while it runs ----------------------------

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
# copy_result WINDOW: the result text as the clipboard has it. The copy
# reaches the X clipboard only once the program has handled the keys and
# the click, which a busy machine delays: the clipboard is first given a
# text of the script's own, and what the program puts there is waited for
# (30 s at the most). xclip's question is bounded too, should the
# clipboard's owner never answer.
nothing_copied="(nothing was copied)"
copy_result() {
  local window=$1 text=
  printf '%s' "$nothing_copied" | xclip -selection clipboard
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.3
  keys "${joint_keys[@]}"
  sleep 0.5
  xdotool mousemove --window "$window" "$result_x" "$result_y" click --repeat 3 --delay 80 1
  sleep 0.3
  keys ctrl+c
  for _ in $(seq 300); do
    text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || text=
    [ -n "$text" ] && [ "$text" != "$nothing_copied" ] && break
    sleep 0.1
  done
  [ "$text" != "$nothing_copied" ] || text=
  printf '%s\n' "$text"
}
# end_program WINDOW: Ctrl+K, and the window must go.
end_program() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  keys ctrl+k
  "$wineserver" --wait
  ! xdotool search --onlyvisible --name '^Velarion$' >/dev/null 2>&1
}

"$native/ui/app/velarion" &
native_pid=$!
pids+=("$native_pid")
native_window=$(wait_window '^Velarion$') || { echo "FAILED: the Linux program's window did not appear"; exit 1; }
linux_result=$(copy_result "$native_window")
kill "$native_pid" 2>/dev/null || true
wait "$native_pid" 2>/dev/null || true
echo "joint 1 on Linux: '$linux_result'"
[ -n "$linux_result" ] || fail "the Linux program's result was not copied"

"$wine" "$folder/velarion.exe" &
window=$(wait_window '^Velarion$') || { echo "FAILED: the installed program's window did not appear"; exit 1; }
pass "the installed program's window is on the screen"
shot installed-startup
windows_result=$(copy_result "$window")
shot installed-joint 0.5
echo "joint 1 on Windows: '$windows_result'"
check "the installed program shows the Linux program's result" test "$windows_result" = "$linux_result"

before=$(state_of "$folder")
rc=$(wine_rc "$installer" /S)
check "installing while the program runs exits with $exit_program_running (got $rc)" \
  test "$rc" = "$exit_program_running"
check "installing while the program runs changed nothing" test "$before" = "$(state_of "$folder")"
# Run in place (_?=), the uninstaller's own exit code comes back.
rc=$(wine_rc "$folder/uninstall.exe" /S "_?=$location")
check "uninstalling while the program runs exits with $exit_program_running (got $rc)" \
  test "$rc" = "$exit_program_running"
check "uninstalling while the program runs changed nothing" test "$before" = "$(state_of "$folder")"
"$wine" "$installer" &
setup_pid=$!
if question=$(wait_window '(.+Velarion|Velarion.+)'); then
  shot installer-running-question
  xdotool windowactivate --sync "$question" 2>/dev/null || true
  keys Escape   # Storno
  wait "$setup_pid" 2>/dev/null || true
  pass "the installer started by hand asks for the running program to be closed"
else
  fail "the installer started by hand did not ask for the running program to be closed"
  kill "$setup_pid" 2>/dev/null || true
fi

# The charts tab (Ctrl+Tab) with a chart chosen from its list (a click opens
# it, Down and Enter choose), then the about box (Ctrl+O), then Ctrl+K.
xdotool windowactivate --sync "$window" 2>/dev/null || true
keys ctrl+Tab
xdotool mousemove --window "$window" "$chart_list_x" "$chart_list_y" click 1
sleep 0.5
keys Down Return
shot installed-charts
keys ctrl+o
if about=$(wait_window '^O programu'); then
  shot installed-about
  xdotool windowactivate --sync "$about" 2>/dev/null || true
  keys Return
else
  fail "the about box did not appear"
fi
check "Ctrl+K ends the program" end_program "$window"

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

# --- the user's regional settings: the decimal separator ---------------------------

# The separator of the user's number format, set as the Control Panel sets
# it, before the program starts.
intl='HKCU\Control Panel\International'
set_separator() { "$wine" reg add "$intl" /v sDecimal /t REG_SZ /d "$1" /f >/dev/null 2>&1; }
for separator in ',' '.'; do
  set_separator "$separator"
  "$wine" "$folder/velarion.exe" &
  if window=$(wait_window '^Velarion$'); then
    result=$(copy_result "$window")
    echo "joint 1 with the separator '$separator': '$result'"
    check "with the separator '$separator' the program reads and writes it" \
      test "$result" = "$(tr , "$separator" <<<"$linux_result")"
    check "Ctrl+K ends the program" end_program "$window"
  else
    fail "the program's window did not appear with the separator '$separator'"
  fi
done
set_separator ,

# --- code pages and scales -----------------------------------------------------------

# geometry_fits WINDOW WIDTH HEIGHT: the window as the program places and
# sizes it lies on a screen of that size: the place it asks for (wine's
# frame, which the window manager then draws in its own way) and its
# client area.
geometry_fits() {
  # shellcheck disable=SC2034  # WINDOW and SCREEN come with xdotool's answer
  local WINDOW X Y WIDTH HEIGHT SCREEN place
  eval "$(xdotool getwindowgeometry --shell "$1")"
  place=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*program specified location: *\([-0-9]*\), *\([-0-9]*\).*/\1 \2/p')
  read -r X Y <<<"${place:-$X $Y}"
  echo "window placed at $X,$Y, client area $WIDTH x $HEIGHT"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$2" ] && [ $((Y + HEIGHT)) -le "$3" ]
}
# The program under code page 1252 (an English Windows), whose "MS Sans
# Serif" lacks the Czech letters, beside the Czech 1250 above.
"$wineserver" --kill 2>/dev/null || true
LC_ALL=C.UTF-8 "$wine" "$folder/velarion.exe" &
if window=$(wait_window '^Velarion$'); then
  shot installed-cp1252
  LC_ALL=C.UTF-8 end_program "$window" || fail "Ctrl+K did not end the program"
else
  fail "the program's window did not appear under code page 1252"
fi
"$wineserver" --kill 2>/dev/null || true
# 125 % and 150 %: the screen's density as the display settings set it.
for dpi in 120 144; do
  for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  done
  "$wineserver" --kill 2>/dev/null || true
  "$wine" "$folder/velarion.exe" &
  if window=$(wait_window '^Velarion$'); then
    shot "installed-dpi$dpi"
    check "at $((dpi * 100 / 96)) % the window fits the 1366 x 768 screen" geometry_fits "$window" 1366 768
    check "Ctrl+K ends the program at $dpi DPI" end_program "$window"
  else
    fail "the program's window did not appear at $dpi DPI"
  fi
done
for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
  "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
done
"$wineserver" --kill 2>/dev/null || true

# --- silent uninstall --------------------------------------------------------------

uninstaller=$(reg_value "HKCU\\$uninstall_path" QuietUninstallString)
[ -n "$uninstaller" ] || fail "the uninstall entry has no silent command"
"$wine" "$folder/uninstall.exe" /S
"$wineserver" --wait
if [ -e "$folder" ]; then fail "the program's folder is left: $(find "$folder" | head)"; else pass "the program's folder is gone"; fi
check "the uninstall entry is gone" test -z "$(entries)"
check "the Start-menu entry is gone" test "$(shortcuts)" = 0

# --- for all users ------------------------------------------------------------------

rc=$(wine_rc "$installer" /S /AllUsers)
check "installed for all users (exit code $rc): $(entries | tr '\n' ';')" \
  test "$rc" = 0 -a -n "$(reg_value "HKLM\\$uninstall_path" InstallLocation)"
rc=$(wine_rc "$installer" /S)
all_users_location=$(reg_value "HKLM\\$uninstall_path" InstallLocation)
all_users_folder=$(unix_path "$all_users_location")
check "a plain silent install over it stays for all users (exit code $rc): $(entries | tr '\n' ';')" \
  test "$rc" = 0 -a "$(entries | wc -l)" = 1 -a -n "$all_users_location"
check "the all-users folder holds exactly this build's files" \
  test "$(files_of "$all_users_folder")" = "$expected_files"
check "one Start-menu entry for all users" test "$(shortcuts)" = 1
"$wine" "$all_users_folder/uninstall.exe" /S
"$wineserver" --wait
check "the uninstaller removes the install for all users" \
  test -z "$(entries)" -a ! -e "$all_users_folder" -a "$(shortcuts)" = 0

# --- a folder of the user's choice ---------------------------------------------------

# /D= takes the rest of the command line, spaces and all, as Windows's own
# command interpreter passes it on.
chosen='C:\Programy\Velarion pro trasy'
"$wine" cmd /c "$("$wine" winepath -w "$installer" 2>/dev/null | tr -d '\r') /S /D=$chosen" >/dev/null 2>&1
"$wineserver" --wait
check "/D= installs into the folder given: $(entries | tr '\n' ';')" \
  test "$(reg_value "HKCU\\$uninstall_path" InstallLocation)" = "$chosen" -a \
       -f "$(unix_path "$chosen")/velarion.exe"
"$wine" "$(unix_path "$chosen")/uninstall.exe" /S
"$wineserver" --wait
check "the uninstaller removes the install in the folder given" test -z "$(entries)" -a ! -e "$(unix_path "$chosen")"

# --- the portable ZIP ---------------------------------------------------------------

portable_parent="$WINEPREFIX/drive_c/Přenosné programy"
mkdir -p "$portable_parent"
unzip -q "$portable_zip" -d "$portable_parent"
if [ "$(files_of "$portable_parent/Velarion")" = "$(grep -vx uninstall.exe <<<"$expected_files")" ]; then
  pass "the portable ZIP holds the program folder"
else
  fail "the portable ZIP's folder differs from the staged folder"
fi
"$wine" "$portable_parent/Velarion/velarion.exe" &
if window=$(wait_window '^Velarion$'); then
  portable_result=$(copy_result "$window")
  shot portable-joint 0.5
  echo "joint 1 from the portable ZIP: '$portable_result'"
  check "the program from the portable ZIP shows the Linux program's result" \
    test "$portable_result" = "$linux_result"
  check "Ctrl+K ends the portable program" end_program "$window"
else
  fail "the portable program's window did not appear"
fi

echo "installer check: $failures failure(s)"
[ "$failures" -eq 0 ]
