#!/usr/bin/env bash
# The window as a blind Czech user meets it, tested two ways on a private X
# server with a window manager, a private session bus and its accessibility
# bus, under cs_CZ.UTF-8:
#   1. over the AT-SPI bus: tests/screenreader/walk.py walks the window from
#      the keyboard and compares what the bus tells of every control it
#      reaches (role, name, labels, description, value, announcements) with
#      tests/screenreader/atspi-walk.expected;
#   2. with Orca itself, speaking through speech-dispatcher to espeak-ng (its
#      sound going nowhere): the same walk, what reached the synthesizer
#      (after speech-dispatcher's symbol dictionaries, which read a sign out
#      as a word) read from speech-dispatcher's log, step by step, with
#      Orca's debug log telling when Orca has caught up, and compared with
#      tests/screenreader/orca-walk.expected.
# The program is the test command's build (build/test-normal), or PROGRAM.
#
#   ./scripts/test-screen-reader.sh [--write] [PROGRAM]
#     --write: write the expected files from this run instead (read them
#              before keeping them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" screenreader x11 locales
# shellcheck source=lib/czech-locale.sh
source "$root/scripts/lib/czech-locale.sh"
ensure_czech_locale

write=()
[ "${1:-}" = --write ] && { write=(--write); shift; }
program=${1:-}
if [ -z "$program" ]; then
  # shellcheck source=lib/test-build.sh
  source "$root/scripts/lib/test-build.sh"
  build=$(configure_test_build normal)
  cmake --build "$build" -j "$(nproc)" --target velarion >/dev/null
  program="$build/ui/app/velarion"
fi
walk="$root/tests/screenreader/walk.py"
expected="$root/tests/screenreader"

# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 1280x1024x24

# Orca's debug log and speech-dispatcher's are kept in build/screenreader/
# for a look after a failure.
logs="$root/build/screenreader"
mkdir -p "$logs"

# speech-dispatcher with espeak-ng as its only voice, its sound sent to
# libao's null output (a test machine has no sound card); its own
# configuration, and its log at the level that gives each utterance's text
# as the synthesizer gets it, kept with Orca's.
cp -r /etc/speech-dispatcher "$work/speechd"
sed -i -e 's|^LogDir .*|LogDir "'"$logs"'/speechd"|' -e 's|^LogLevel .*|LogLevel 5|' "$work/speechd/speechd.conf"
printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\n' >>"$work/speechd/speechd.conf"
mkdir -p "$work/home"
printf 'default_driver=null\n' >"$work/home/.libao"
# Orca as it comes, but for key echo (the walk's keys are not what is
# tested) and its debug log, written a line at a time: Orca opens it with
# a block's buffer, which would hold back what a step made it say until a
# later step filled the block, and the walk reads each step's lines as
# they come.
mkdir -p "$work/home/orca"
cat >"$work/home/orca/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings

orca.settings.enableKeyEcho = False
if orca.debug.debugFile is not None:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF

# run_walk MODE: one walk, in a session bus of its own.
run_walk() {
  local mode=$1 log="$logs/orca-debug.log" speechd_log="$logs/speechd/speech-dispatcher.log"
  rm -rf "$log" "$logs/speechd"
  mkdir -p "$logs/speechd"
  # The inner script's variables are its own environment's, expanded there.
  # shellcheck disable=SC2016
  HOME="$work/home" LC_ALL=$czech LANG=$czech WALK_MODE=$mode PROGRAM="$program" WALK="$walk" \
    EXPECTED="$expected/$mode-walk.expected" ORCA_LOG="$log" SPEECHD_CONF="$work/speechd" SPEECHD_LOG="$speechd_log" \
    WRITE="${write[*]}" DBUS_SESSION_BUS_ADDRESS='' \
    dbus-run-session -- bash -c '
      set -u
      openbox >/dev/null 2>&1 &
      # The accessibility bus and its registry, before anything else asks.
      /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0)" 2>/dev/null
      pids=()
      if [ "$WALK_MODE" = orca ]; then
        speech-dispatcher --spawn -t 0 -C "$SPEECHD_CONF" >/dev/null 2>&1
        # Not --replace, which would end the Orca of another session too.
        orca --debug-file="$ORCA_LOG" -u "$HOME/orca" >/dev/null 2>&1 &
        pids+=($!)
        # Orca is ready once it has said so.
        for _ in $(seq 300); do
          grep -q "SPEECH OUTPUT: .Čtečka obrazovky zapnuta" "$ORCA_LOG" 2>/dev/null && break
          sleep 0.1
        done
      fi
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" >/dev/null 2>&1 &
      pids+=($!)
      status=0
      arguments=("$WALK_MODE" "$EXPECTED")
      [ "$WALK_MODE" = orca ] && arguments+=("$ORCA_LOG" "$SPEECHD_LOG")
      /usr/bin/python3 "$WALK" "${arguments[@]}" $WRITE || status=$?
      kill "${pids[@]}" 2>/dev/null
      exit $status
    '
}

status=0
echo "== over the AT-SPI bus"
run_walk atspi || status=1
echo "== with Orca"
run_walk orca || status=1
exit "$status"
