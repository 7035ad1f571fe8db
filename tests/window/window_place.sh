#!/usr/bin/env bash
# The real window under Xvfb: it has the game's title, icon and window class; its size and place
# are kept in the settings file when the game closes and come back at the next start; a kept
# size too big for the screen gives way to one that fits; with no display, the game says so.
set -u
game="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: Xvfb or xdotool is not installed"; exit 77; }
work=$(mktemp -d)
gpid=""
trap '[ -n "$gpid" ] && kill $gpid 2>/dev/null; kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/start_xvfb.sh"
start_xvfb
unset SDL_VIDEODRIVER
fail() { echo "FAIL: $*"; echo "settings:"; cat "$work/Korvane-settings.ini" 2>/dev/null; exit 1; }

save="$work"
source "$(dirname "$0")/window_game.sh"

start
command -v xprop >/dev/null && { xprop -id "$win" WM_CLASS | grep -q '"net.korvane.Korvane"' || fail "window class: $(xprop -id "$win" WM_CLASS)"; }
command -v xprop >/dev/null && { xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "the window has no icon"; }
xdotool windowsize "$win" 900 700
xdotool windowmove "$win" 100 80
waitFor "Position:100,80 Geometry:900x700 " || fail "the window did not move: $(geometry)"
stop
grep -q '^WindowWidth=900$' "$work/Korvane-settings.ini" || fail "size not kept"
grep -q '^WindowX=100$' "$work/Korvane-settings.ini" || fail "place not kept"
grep -q 'WindowWidth' "$work/Korvane.ini" 2>/dev/null && fail "the window went into the save record"

start
waitFor "Position:100,80 Geometry:900x700 " || fail "the window did not come back as it was: $(geometry)"
# Fullscreen (F11) is kept too, with the window it goes back to. (Xvfb has no window manager to
# make the window fill the screen, so the settings file tells what the game took it as.)
xdotool windowfocus "$win" 2>/dev/null
xdotool key F11
sleep 2
stop
grep -q '^Fullscreen=1$' "$work/Korvane-settings.ini" || fail "fullscreen not kept"
grep -q '^WindowWidth=900$' "$work/Korvane-settings.ini" || fail "the windowed size was lost in fullscreen"
start
xdotool windowfocus "$win" 2>/dev/null
xdotool key F11
waitFor "Position:100,80 Geometry:900x700 " || fail "leaving fullscreen did not bring the window back: $(geometry)"
stop
grep -q '^Fullscreen=0$' "$work/Korvane-settings.ini" || fail "fullscreen still kept"

# A screen smaller than the kept size: the window opens at the scene's size, on the screen.
sed -i 's/^WindowWidth=.*/WindowWidth=3000/; s/^WindowHeight=.*/WindowHeight=2000/' "$work/Korvane-settings.ini"
start
g=$(geometry)
case "$g" in *"Geometry:800x600 "*) ;; *) fail "a size too big for the screen was kept: $g" ;; esac
stop
# No display to open the window on (SDL would fall back to drawing offscreen): the game says so
# and ends, rather than run where it cannot be seen or closed.
out=$(DISPLAY=:99999 timeout 30 "$game" --save-dir "$save" 2>&1)
status=$?
[ $status -eq 1 ] || fail "with no display the game ended with status $status"
grep -q "no display to open the window on" <<<"$out" || fail "with no display the game did not say so: $out"
echo "window place kept and fitted"
exit 0
