# Sourced by the window tests: start_xvfb [XVFB OPTION]... starts Xvfb on a display that no other
# X server holds (Xvfb picks a free one itself and says which), waits until it takes clients, and
# sets xpid and DISPLAY. Where Xvfb cannot start, the test is skipped (exit 77).
start_xvfb() {
  local said
  said=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 "$@" 3>"$said" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do
    [ -s "$said" ] && break
    kill -0 $xpid 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$said" ]; then
    rm -f "$said"
    echo "SKIP: Xvfb could not start"
    exit 77
  fi
  disp=":$(head -1 "$said")"
  rm -f "$said"
  export DISPLAY=$disp
  # The game's picture cache of its own, not the user's.
  export XDG_CACHE_HOME=${work:-$(mktemp -d)}/cache
}
