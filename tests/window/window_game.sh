# The game's window started and stopped by the window tests (sourced). They set `game`, `save`
# (the save folder) and `fail`; `start` leaves the window's id in `win`; STDERR_TO names a file
# for the game's standard error.
gpid=""
start() {
  "$game" --save-dir "$save" 2>>"${STDERR_TO:-/dev/stderr}" &
  gpid=$!
  win=""
  # A machine busy building may take its time to show the window: up to a minute.
  for _ in $(seq 600); do
    win=$(xdotool search --name '^Korvane$' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    kill -0 $gpid 2>/dev/null || { wait $gpid; local status=$?; gpid=""; kill -0 $xpid 2>/dev/null || fail "the X server is gone"; fail "the game ended with status $status before its window showed"; }
    sleep 0.1
  done
  [ -n "$win" ] || { kill -0 $xpid 2>/dev/null || fail "the X server is gone"; fail "no window titled Korvane"; }
  # SDL may make its window anew once the renderer is chosen, and a window manager frames and
  # places it: take the one that stays.
  sleep "${SETTLE:-1}"
  win=$(xdotool search --name '^Korvane$' 2>/dev/null | tail -1)
}
# SDL turns SIGTERM into the window's quit, as closing the window does.
stop() {
  kill -TERM $gpid
  wait $gpid || fail "the game did not end cleanly"
  gpid=""
}
geometry() { xdotool getwindowgeometry "$win" | tr -d ' ' | grep -E '^(Position|Geometry)' | sed 's/(screen:0)//' | tr '\n' ' '; }
waitFor() { for _ in $(seq 100); do [ "$(geometry)" = "$1" ] && return 0; sleep 0.1; done; return 1; }
