#!/usr/bin/env bash
# make install into a temporary DESTDIR: the game, its content, the launcher entry, the icon in
# the icon theme's sizes and the AppStream metadata land in their places; the launcher entry and
# the metadata pass their validators; the installed game finds its own content and plays
# headless; make uninstall takes it all away again.
set -u
build="$1"
src="$2"
id=net.korvane.Korvane
prefix=/usr/local
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root="$stage$prefix"
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

for f in bin/korvane share/korvane/scenes/rm01.scene share/korvane/answers.txt share/korvane/fonts/fonts.txt \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/korvane/install_manifest.txt; do
  [ -f "$root/$f" ] || fail "not installed: $f"
done
[ -x "$root/bin/korvane" ] || fail "the game is not executable"
# Each PNG is square at its folder's size (the PNG header holds the width and height).
for size in 16 22 24 32 48 64 128 256 512; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
grep -q "^Icon=$id$" "$root/share/applications/$id.desktop" || fail "the launcher entry names another icon"
grep -q "^Exec=korvane" "$root/share/applications/$id.desktop" || fail "the launcher entry starts another program"
# Nothing is left out of the list make uninstall works from.
(cd "$stage" && find .$prefix -type f | sed 's|^\.||' | sort) > "$stage/found"
grep -v '/$' "$root/share/korvane/install_manifest.txt" | sort > "$stage/listed"
diff "$stage/listed" "$stage/found" >/dev/null || fail "the install manifest is not what was installed: $(diff "$stage/listed" "$stage/found" | head -5)"
rm "$stage/found" "$stage/listed"

# The installed game, started elsewhere with no hint of the source tree, finds its own content.
out=$(cd / && env -u KORVANE_CONTENT "$root/bin/korvane" --version) || fail "--version failed"
echo "$out" | grep -qx "content: $root/share/korvane" || fail "the installed game reads its content elsewhere: $out"
save="$stage/save"
printf 'expect scene rm000_Start_Screen\ntap objStartNewGame\nexpect scene rm01\n' |
  (cd / && env -u KORVANE_CONTENT SDL_VIDEODRIVER=dummy "$root/bin/korvane" --headless --save-dir "$save" --script -) ||
  fail "the installed game did not play"
grep -q '^CurrentLevel=1$' "$save/Korvane.ini" || fail "the installed game saved nothing"
rm -rf "$save"

missing=""
if command -v desktop-file-validate >/dev/null; then
  msg=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) && [ -z "$msg" ] || fail "desktop-file-validate: $msg"
else
  missing="$missing desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  msg=$(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $msg"
else
  missing="$missing appstreamcli"
fi

# Installed a second time over the first, then uninstalled: nothing is left that either made,
# not even the folders down to the prefix (all of them made by the install in this stage).
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the second cmake --install failed"
make -s -C "$src" uninstall DESTDIR="$stage" PREFIX="$prefix" >/dev/null || fail "make uninstall failed"
left=$(cd "$stage" && find . -mindepth 1)
[ -z "$left" ] || fail "make uninstall left: $(echo $left | head -c 600)"

# A real install (no DESTDIR) into a prefix of its own, which refreshes the desktop's caches:
# make uninstall takes those away with the rest, the prefix included; a folder that was there
# before, with another program's file in it, stays with that file.
real="$stage/real"
mkdir -p "$real/share/applications"
echo "[Desktop Entry]" > "$real/share/applications/other.desktop"
cmake --install "$build" --prefix "$real/prefix" >/dev/null || fail "cmake --install into a prefix failed"
cmake --install "$build" --prefix "$real" >/dev/null || fail "cmake --install beside another program failed"
make -s -C "$src" uninstall PREFIX="$real/prefix" >/dev/null || fail "make uninstall from a prefix failed"
[ ! -e "$real/prefix" ] || fail "make uninstall left in its prefix: $(cd "$real/prefix" && find . -mindepth 1 | head -c 600)"
make -s -C "$src" uninstall PREFIX="$real" >/dev/null || fail "make uninstall beside another program failed"
left=$(cd "$real" && find . -mindepth 1 | grep -v -e '^./share$' -e '^./share/applications' | sort)
[ -z "$left" ] || fail "make uninstall beside another program left: $(echo $left | head -c 600)"
[ -f "$real/share/applications/other.desktop" ] || fail "make uninstall removed another program's file"
rm -rf "$real"

if [ -n "$missing" ]; then echo "SKIP: the rest passed, but not installed:$missing (make test installs them)"; exit 77; fi
echo "installed, validated, played and uninstalled"
