# A private X server for the scripts that look at or time the window.
# Sourced; the caller kills $xvfb_pid and removes RUNTIME when it is done.
#
#   start_xvfb RUNTIME [SCREEN] [Xvfb options...]
#
# Starts Xvfb on a free display (-noreset keeps it up between clients) with
# one screen (default 1280x1024x24), and points DISPLAY and the runtime
# folder at it, with no session bus.
start_xvfb() {
  local runtime=$1 screen=${2:-1280x1024x24}
  shift $(($# < 2 ? $# : 2))
  Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp "$@" 3>"$runtime/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
  [ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$runtime/display")"
  export XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
}
