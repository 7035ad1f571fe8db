#!/usr/bin/env bash
# Scripted play in the real window under Xvfb: the script's taps, keys and checks run in the
# window's own frames (painted and presented as a player sees them), and a failing check still
# stops the run with its exit code.
set -u
game="$1"
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
work=$(mktemp -d)
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/start_xvfb.sh"
start_xvfb -nolisten tcp
export XDG_CACHE_HOME=$work/cache SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
cat >"$work/play.txt" <<'SCRIPT'
tap objStartNewGame
expect scene rm01
tap objSafeDoor
expect scene rmKeyPad
key 4
key 2
frames 10
state
SCRIPT
out=$(timeout 60 "$game" --save-dir "$work/save" --script "$work/play.txt")
rc=$?
[ $rc = 0 ] || { echo "FAIL: the script in the window ended with $rc"; exit 1; }
echo "$out" | grep -q '"scene":"rmKeyPad"' || { echo "FAIL: state shows no keypad: $out" | cut -c1-300; exit 1; }
echo "$out" | grep -q '"frame":' || { echo "FAIL: no state line"; exit 1; }
ls "$work/cache/Korvane/pictures/"*.px >/dev/null 2>&1 || { echo "FAIL: the window made no pictures"; exit 1; }
printf 'expect scene rmLevelSelect\n' >"$work/wrong.txt"
err=$(timeout 60 "$game" --save-dir "$work/save" --script "$work/wrong.txt" 2>&1 >/dev/null)
rc=$?
[ $rc = 1 ] || { echo "FAIL: a failing check in the window ended with $rc, not 1"; exit 1; }
echo "$err" | grep -q '^script:1: expected scene rmLevelSelect, got scene rm000_Start_Screen' || { echo "FAIL: $err"; exit 1; }
echo "scripted play in the window: taps, keys and checks ran in the window's frames"
