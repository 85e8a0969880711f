#!/usr/bin/env bash
# Velarion for Windows, tested under wine:
#
#   1. the calculation and window test suites built for Windows run under
#      wine: the tests that draw no window of their own, and those of screens
#      that Qt's offscreen platform makes, on the offscreen platform; the
#      window and chart tests (the random actions among them, fewer of those)
#      on Windows's own platform, once under code page 1252 (English) and
#      once under 1250 (Czech), each run checking that it got the platform
#      and code page it asked for;
#   2. every DLL imported by a shipped file is shipped or is Windows 10's
#      own (packaging/windows/windows-dlls.txt);
#   3. the installer's life cycle, the installed program and the portable
#      ZIP (scripts/test-windows-installer.sh): upgrades over an earlier
#      and under a newer build, installs for the user and for all users, a
#      running program, the signatures, the pictures, the uninstaller.
#
# Unless VELARION_SIGN_CERT and VELARION_SIGN_KEY name a real certificate,
# the build is signed with a throwaway certificate authority's, made here,
# and the signatures are checked against that authority; a real
# certificate's are checked against the root that VELARION_SIGN_ROOT names.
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

# make_test_ca FOLDER: a certificate authority and a code-signing
# certificate it issued, valid for two days.
make_test_ca() {
  local ca=$1
  rm -rf "$ca" && mkdir -p "$ca"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Velarion test authority" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
    -keyout "$ca/ca.key" -out "$ca/ca.pem" 2>/dev/null &&
  openssl req -newkey rsa:2048 -nodes -subj "/CN=Velarion test signer" \
    -keyout "$ca/signer.key" -out "$ca/signer.csr" 2>/dev/null &&
  printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >"$ca/signer.ext" &&
  openssl x509 -req -days 2 -in "$ca/signer.csr" -CA "$ca/ca.pem" -CAkey "$ca/ca.key" \
    -CAcreateserial -extfile "$ca/signer.ext" -out "$ca/signer.pem" 2>/dev/null
}
test_ca=${VELARION_SIGN_ROOT:-}
if [ -z "${VELARION_SIGN_CERT:-}" ]; then
  make_test_ca "$root/build/windows-test-ca"
  export VELARION_SIGN_CERT="$root/build/windows-test-ca/signer.pem"
  export VELARION_SIGN_KEY="$root/build/windows-test-ca/signer.key"
  test_ca="$root/build/windows-test-ca/ca.pem"
fi

"$root/scripts/build-windows.sh" --tests
VELARION_WINDOWS_SOURCED=1 source "$root/scripts/build-windows.sh"
step "build"

wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
wine_program=$(command -v wine64 || echo /usr/lib/wine/wine64)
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
# A fresh wine prefix takes a while to set up: done once. It says it is
# Windows 10, the oldest Windows the program is for.
if [ ! -f "$test_prefix/system.reg" ]; then
  "${suite_env[@]}" "${emulator[@]}" wineboot --init >/dev/null 2>&1
  "${suite_env[@]}" "${emulator[@]}" winecfg -v win10 >/dev/null 2>&1
  WINEPREFIX="$test_prefix" "$wineserver" --wait
fi
# start_test_wine LOCALE: the wine server and wine's own services stay up
# while tests are discovered and run; started here with no pipe of a test
# program open, since a service holding a test's output pipe would keep
# CTest waiting for that test. Wine takes the system code page from the
# locale it starts in: 1252 for English, 1250 for Czech.
start_test_wine() {
  stop_test_wine
  WINEPREFIX="$test_prefix" LC_ALL=$1 "$wineserver" --persistent </dev/null >/dev/null 2>&1
  LC_ALL=$1 "${suite_env[@]}" "${emulator[@]}" wineboot </dev/null >/dev/null 2>&1
}
stop_test_wine() { WINEPREFIX="$test_prefix" "$wineserver" --kill 2>/dev/null || true; }
# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
trap 'stop_test_wine; stop_xvfb; [ -z "${installer_pid:-}" ] || kill "$installer_pid" 2>/dev/null || true' EXIT

# The random actions of a rerun, as many as in the test command's reruns.
rerun_stress_actions=1000
status=0
# A test that fails once fails the run, and a selection that finds no test
# fails too. The window and chart tests (label locale-theme-rerun) run on
# Windows's own platform below, in both code pages; here run the others,
# and those of the screens that only the offscreen platform makes.
start_test_wine C.UTF-8
for selection in "-LE locale-theme-rerun" "-L ^offscreen-screen$"; do
  # shellcheck disable=SC2086  # the selection is two words
  LC_ALL=C.UTF-8 "${suite_env[@]}" ctest --test-dir "$build" --output-on-failure --no-tests=error -j 2 \
    $selection || status=1
done
step "tests under wine on the offscreen platform"

# The window tests once more on Windows's own platform, which draws text
# with Windows's font engines from the fonts of the prefix; its "MS Sans
# Serif" is a bitmap face of the system's code page, as on Windows. Under
# code page 1252 it lacks ř, ů, ě and č, which the window's stated fallback
# must then draw; under 1250 it has them. The tests spend most of their time
# waiting for windows, not computing, so each code page's tests run in seven
# parts side by side, one test at a time in each, each part in a wine prefix
# of its own on a virtual X server of its own, as large as the offscreen
# screen of the other runs. On one desktop a window that another test shows
# takes the activation and the keyboard from the window a test waits for,
# so no two tests ever share one. The tests of screens that the offscreen
# platform makes are left out. Each test program checks that it got the
# platform and code page asked for (VELARION_QPA_PLATFORM,
# VELARION_EXPECTED_CODE_PAGE), and the prefix's code page is checked
# before the run.
stop_test_wine
# The installer check (part 3 below) also waits on windows most of the time,
# in a prefix and on a screen of its own: it runs beside these, its output
# shown when it is done.
installer_log="$build/installer-check.log"
"$root/scripts/test-windows-installer.sh" "$build" "$shots" "$test_ca" >"$installer_log" 2>&1 &
installer_pid=$!
# The random actions take as long as a part's other tests: they are a part
# of their own, begun with the others rather than left to the end of one.
numbered_parts=6  # the parts 1 to 6 below
platform_parts=(1 2 3 4 5 6 stress)
stress_tests='^GuiStressTest\.'
# windows_platform_run LOCALE PART LOG: one part of one code page's run
# (PART 1 to 6: every sixth test but the random actions, from the PART-th
# on; stress: the random actions), its output in LOG.
windows_platform_run() {
  local locale=$1 part=$2 log=$3 prefix="$build/wine-$1-$2" code_page expected_code_page
  local selection=(-j 1 -L '^locale-theme-rerun(-alone)?$' -LE '^offscreen-screen$')
  case $part in
    stress) selection+=(-R "$stress_tests") ;;
    *) selection+=(-E "$stress_tests" -I "$part,,$numbered_parts") ;;
  esac
  case $locale in
    C.UTF-8) expected_code_page=1252 ;;
    *) expected_code_page=1250 ;;
  esac
  rm -rf "$prefix" && cp -a "$test_prefix" "$prefix"
  start_xvfb 1920x1200x24 || return 1
  export VELARION_WINEPREFIX="$prefix" VELARION_QPA_PLATFORM=windows LC_ALL=$locale
  export VELARION_EXPECTED_CODE_PAGE=$expected_code_page VELARION_STRESS_ACTIONS=$rerun_stress_actions
  WINEPREFIX="$prefix" "$wineserver" --persistent </dev/null >/dev/null 2>&1
  "${suite_env[@]}" "${emulator[@]}" wineboot </dev/null >/dev/null 2>&1
  code_page=$(WINEPREFIX="$prefix" "$wine_program" reg query \
                'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null |
              tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  echo "== windows platform under $locale, part $part: system code page $code_page" >"$log"
  local status=0
  if [ "$code_page" != "$expected_code_page" ]; then
    echo "FAILED: the prefix's system code page is '$code_page', not $expected_code_page" >>"$log"
    status=1
  else
    "${suite_env[@]}" ctest --test-dir "$build" --output-on-failure --no-tests=error "${selection[@]}" \
      >>"$log" 2>&1 || status=1
  fi
  WINEPREFIX="$prefix" "$wineserver" --kill 2>/dev/null || true
  stop_xvfb
  return "$status"
}
platform_pids=()
rm -f "$build"/windows-platform-*.log
for locale in C.UTF-8 "$czech"; do
  for part in "${platform_parts[@]}"; do
    windows_platform_run "$locale" "$part" "$build/windows-platform-$locale-$part.log" &
    platform_pids+=($!)
  done
done
for pid in "${platform_pids[@]}"; do wait "$pid" || status=1; done
for locale in C.UTF-8 "$czech"; do
  for part in "${platform_parts[@]}"; do
    sed -n '1p; /^FAILED: /p; /tests passed/,$p; /No tests were found/p' "$build/windows-platform-$locale-$part.log"
  done
done
grep -h -B2 -A40 '\*\*\*Failed' "$build"/windows-platform-*.log | head -n 400 || true
step "window and chart tests on the windows platform, code pages 1252 and 1250, in parts side by side"

# --- 2. what the shipped files import --------------------------------------------

# Every shipped file is read: an empty folder, a file objdump cannot read,
# or one whose imports name nothing (every Windows program imports at least
# KERNEL32.dll) fails, as does an import that is neither shipped nor listed.
stage="$build/packaging/windows/stage/Velarion"
allowed=$(sed -e 's/#.*//' -e '/^ *$/d' "$root/packaging/windows/windows-dlls.txt" | tr '[:upper:]' '[:lower:]')
shipped=$(find "$stage" -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
mapfile -t shipped_files < <(find "$stage" -iname '*.dll' -o -iname '*.exe')
failures=0
if [ ! -f "$stage/velarion.exe" ] || [ -z "$shipped" ]; then
  echo "FAILED: the staged folder $stage holds no velarion.exe or no DLL"
  failures=$((failures + 1))
fi
for file in "${shipped_files[@]}"; do
  if ! headers=$(x86_64-w64-mingw32-objdump -p "$file"); then
    echo "FAILED: objdump cannot read ${file#"$stage"/}"
    failures=$((failures + 1))
    continue
  fi
  imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
  if [ -z "$imports" ]; then
    echo "FAILED: no imports read from ${file#"$stage"/}"
    failures=$((failures + 1))
  fi
  while IFS= read -r dll; do
    [ -n "$dll" ] || continue
    if ! grep -qxF "$dll" <<<"$shipped"$'\n'"$allowed"; then
      echo "FAILED: ${file#"$stage"/} imports $dll, which is neither shipped nor Windows's own"
      failures=$((failures + 1))
    fi
  done <<<"$imports"
done
if [ "$failures" = 0 ]; then
  echo "ok: every DLL imported by the ${#shipped_files[@]} shipped programs and DLLs is shipped or Windows's own"
else
  status=1
fi
step "imports of the shipped files"

# --- 3. the installer, the installed program, the uninstaller, the ZIP ---------

installer_status=0
wait "$installer_pid" || installer_status=$?
cat "$installer_log"
[ "$installer_status" = 0 ] || status=1
step "installer, installed program, uninstaller, portable ZIP (begun beside the windows platform's tests)"
exit "$status"
