#!/usr/bin/env bash
# Checks the C++ style and lints the shell scripts, then builds and runs
# every test twice: a normal build, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. The window and chart tests of the normal build
# (label locale-theme-rerun, the random actions among them, fewer of those)
# run once more under the Czech locale, whose decimal comma shows any number
# that follows the C library's locale, and once more under the qt6ct
# platform theme with its application font at 12 pt, which the window must
# not take. A run that selects no test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" packaging locales themes format
# shellcheck source=lib/czech-locale.sh
source "$root/scripts/lib/czech-locale.sh"
ensure_czech_locale
# shellcheck source=lib/test-build.sh
source "$root/scripts/lib/test-build.sh"

# A qt6ct configuration of its own in a temporary configuration folder: the
# theme's default font at 12 pt, with the Fusion style it names.
theme_config=$(mktemp -d)
trap 'rm -rf "$theme_config"' EXIT
theme_font="DejaVu Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
mkdir -p "$theme_config/qt6ct"
cat >"$theme_config/qt6ct/qt6ct.conf" <<CONFIG
[Appearance]
custom_palette=false
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="$theme_font"
CONFIG

# Every C++ source in the project's style (.clang-format).
echo "== style =="
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror)
# Every shell script of the project, by its first line, linted (.shellcheckrc).
echo "== shell scripts =="
(cd "$root" && git ls-files -z | xargs -0 grep -lZ -m1 -E '^#!.*\b(ba|da)?sh\b|^# shellcheck shell=' |
   xargs -0 -r shellcheck)
# A window header is included by its bare name, which only its own room and
# the rooms that link it can find. No target has the project's root on its
# include path, but a path through ../ still reaches a room above past that
# rule, and one from ui/ is refused with it.
if (cd "$root" && git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(ui/|\.\./)' -- '*.cpp' '*.h'); then
  echo "include the window's headers by their bare names only" >&2
  exit 1
fi

jobs=$(nproc)
# The random actions of a rerun: enough to come round to every control.
rerun_stress_actions=1000
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for variant in normal sanitize; do
  echo "== $variant build =="
  build=$(configure_test_build "$variant")
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
  if [ "$variant" = normal ]; then
    echo "== window and chart tests under $czech =="
    LC_ALL=$czech VELARION_STRESS_ACTIONS=$rerun_stress_actions \
      ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -L locale-theme-rerun
    echo "== window and chart tests under the qt6ct platform theme at 12 pt =="
    # The caption test checks first that the theme's font is in force.
    XDG_CONFIG_HOME=$theme_config QT_QPA_PLATFORMTHEME=qt6ct VELARION_THEME_FONT=$theme_font \
      VELARION_STRESS_ACTIONS=$rerun_stress_actions \
      ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -L locale-theme-rerun
  fi
done
