# shellcheck shell=bash
# A private X server for the scripts that look at or time the window.
# Sourced. The caller sets its EXIT trap first, calling stop_xvfb after its
# own clean-up.
#
#   start_xvfb [SCREEN] [Xvfb options...]
#
# Makes a private runtime folder, $runtime (mode 700, as Qt wants it; the
# server's display number is passed through it), starts Xvfb on a free
# display (-noreset keeps it up between clients) with one screen (default
# 1280x1024x24), and points DISPLAY and the runtime folder at it, with no
# session bus. Xvfb's process is $xvfb_pid.
runtime=
xvfb_pid=
start_xvfb() {
  local screen=${1:-1280x1024x24}
  shift $(($# < 1 ? $# : 1))
  runtime=$(mktemp -d) || return 1
  chmod 700 "$runtime" || return 1
  Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp "$@" 3>"$runtime/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
  [ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  DISPLAY=":$(cat "$runtime/display")"
  export DISPLAY
  export XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
}

# Ends the server and removes the runtime folder (safe to call twice, or
# before start_xvfb).
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
  xvfb_pid='' runtime=''
}
