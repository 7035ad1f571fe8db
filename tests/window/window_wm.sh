#!/usr/bin/env bash
# The real window under a real window manager (openbox on Xvfb), as a player's desktop has one:
# started three times, the window opens each time where it was left (its frame's offset counted
# once); it cannot be made smaller than its minimum, nor does a smaller size come back; and a
# machine without sound gets no ALSA lines on standard error.
set -u
game="$1"
for tool in Xvfb xdotool openbox; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (make test installs it)"; exit 77; }
done
work=$(mktemp -d)
gpid="" wmpid=""
trap '[ -n "$gpid" ] && kill $gpid 2>/dev/null; [ -n "$wmpid" ] && kill $wmpid 2>/dev/null; kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/start_xvfb.sh"
start_xvfb
export STDERR_TO="$work/stderr"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
wmpid=$!
# openbox is running once it has claimed the screen.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "FAIL: openbox did not start"; cat "$work/openbox.log"; exit 1; }
fail() { echo "FAIL: $*"; echo "settings:"; cat "$work/save/Korvane-settings.ini" 2>/dev/null; exit 1; }

save="$work/save"
SETTLE=1.5
source "$(dirname "$0")/window_game.sh"

start
xdotool windowmove "$win" 140 140
sleep 0.5
first=$(geometry)
stop
echo "run 1: $first"
for n in 2 3; do
  start
  waitFor "$first" || fail "run $n opened at $(geometry), not where run 1 was left ($first)"
  echo "run $n: $(geometry)"
  stop
done

# Smaller than the minimum: the window manager keeps to it, and no smaller size comes back.
start
xdotool windowsize "$win" 120 90
sleep 1
small=$(geometry)
stop
start
again=$(geometry)
stop
for g in "$small" "$again"; do
  w=$(echo "$g" | sed -E 's/.*Geometry:([0-9]+)x([0-9]+).*/\1/') h=$(echo "$g" | sed -E 's/.*Geometry:([0-9]+)x([0-9]+).*/\2/')
  [ "$w" -ge 400 ] && [ "$h" -ge 300 ] || fail "a window of ${w}x$h (the minimum is 400x300)"
done
echo "asked for 120x90: $small; reopened: $again"

if grep -h 'ALSA' "$work/stderr"; then fail "ALSA's lines on standard error"; fi
echo "window stays put under openbox, keeps its minimum, and starts quietly"
exit 0
