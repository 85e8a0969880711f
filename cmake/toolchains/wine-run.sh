#!/bin/sh
# Runs a Windows program under wine: wine-run.sh WINE PROGRAM [ARGUMENTS...]
#
# Wine hands no Unix variable whose name starts with QT_ to a Windows program
# (those belong to the Linux Qt), but passes WINEQT_X on as QT_X; so a test's
# own QT_ settings (platform, screens, scale) are handed on that way.
#
# VELARION_QPA_PLATFORM, when set, stands for the platform a test asks for:
# the window tests run once more on Windows's own platform ("windows"), with
# its font engine and the fonts of the wine prefix's code page.
# VELARION_WINEPREFIX, when set, stands for the build's wine prefix, so that
# runs side by side each have a prefix (a "computer") of their own.
if [ -n "${VELARION_WINEPREFIX:-}" ]; then
  WINEPREFIX=$VELARION_WINEPREFIX
  export WINEPREFIX
fi
if [ -n "${VELARION_QPA_PLATFORM:-}" ]; then
  QT_QPA_PLATFORM=$VELARION_QPA_PLATFORM
  export QT_QPA_PLATFORM
fi
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
# VELARION_EXIT_CODE_KEEPER, when set, is a Windows program that starts the
# program and writes down the exit code Windows gives it. Wine's server
# ends a process's Unix side with SIGKILL half a second after it has ended
# for Windows, so on a busy machine a program that passed can come back
# "Killed"; the code Windows kept is its result, and it is the one returned.
#
# On Windows's own platform the first window a program shows starts wine's
# desktop process, which inherits the program's output and lives until the
# desktop has been unused for a moment. Were that output CTest's pipe, CTest
# would count the test as running for as long as the desktop lives, holding
# one of its parallel slots. There the program writes to a file instead,
# handed on when it ends or is stopped. Elsewhere (no windows, and drivers
# that talk to a program through its input and output) it runs with
# CTest's own output.
code_file=$(mktemp) || exit 1
out=
trap 'rm -f "$code_file" ${out:+"$out"}' EXIT
wine=$1 program=$2
shift
if [ -n "${VELARION_EXIT_CODE_KEEPER:-}" ]; then
  set -- "$wine" "$VELARION_EXIT_CODE_KEEPER" "$code_file" "$@"
else
  set -- "$wine" "$@"
fi
status=0
if [ -n "${VELARION_QPA_PLATFORM:-}" ]; then
  out=$(mktemp) || exit 1
  exec 3<&0
  "$@" <&3 >"$out" 2>&1 3<&- &
  pid=$!
  exec 3<&-
  trap 'kill "$pid" 2>/dev/null; cat "$out"; exit 143' TERM INT HUP
  wait "$pid" || status=$?
  cat "$out"
else
  "$@" || status=$?
fi
[ -n "${VELARION_EXIT_CODE_KEEPER:-}" ] || exit "$status"
# The keeper writes the code only once the program has ended for Windows;
# without it, the keeper's own failure (or its status) is what happened.
code=$(cat "$code_file")
case $code in
  0) exit 0 ;;
  '') echo "wine-run: no exit code was written for $program (the keeper's status: $status)" >&2
      [ "$status" != 0 ] || status=1
      exit "$status" ;;
  *) if [ "$code" -le 255 ]; then exit "$code"; fi
     echo "wine-run: $program ended with the code $code" >&2
     exit 1 ;;
esac
