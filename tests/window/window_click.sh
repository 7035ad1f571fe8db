#!/usr/bin/env bash
# Starts the game's real window under Xvfb, letterboxes it by a resize, clicks "New game" where a
# player would, and checks that the game took the tap there (level 1 started: NewGame=0 saved).
set -u
game="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: Xvfb or xdotool is not installed"; exit 77; }
work=$(mktemp -d)
trap 'kill $gpid $xpid 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/start_xvfb.sh"
start_xvfb
unset SDL_VIDEODRIVER
"$game" --save-dir "$work" &
gpid=$!
win=""
for _ in $(seq 600); do win=$(xdotool search --name '^Korvane$' 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "FAIL: no window titled Korvane"; exit 1; }
# 1000 x 600: the 800 x 600 scene is centred with 100-pixel bars left and right.
xdotool windowsize "$win" 1000 600
# Wait for the resize to land; on a busy machine the game may take a while to draw.
for _ in $(seq 100); do xdotool getwindowgeometry "$win" 2>/dev/null | grep -q 'Geometry: 1000x600' && break; sleep 0.1; done
sleep 1
# "New game" stands at scene (560, 180): window (660, 180). Click again now and then until the
# game has taken it (a busy machine may miss the first frame), for at most 30 s.
for _ in $(seq 60); do
  grep -q '^NewGame=0' "$work/Korvane.ini" 2>/dev/null && break
  xdotool mousemove --window "$win" 660 180 click 1
  sleep 0.5
done
if grep -q '^CurrentLevel=1' "$work/Korvane.ini" 2>/dev/null && grep -q '^NewGame=0' "$work/Korvane.ini"; then
  echo "window click took: level 1 started"
  exit 0
fi
echo "FAIL: the click did not start a new game; save file:"; cat "$work/Korvane.ini" 2>/dev/null
exit 1
