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
sort "$root/share/korvane/install_manifest.txt" > "$stage/listed"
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

make -s -C "$src" uninstall DESTDIR="$stage" PREFIX="$prefix" >/dev/null || fail "make uninstall failed"
left=$(cd "$stage" && find . -type f)
[ -z "$left" ] || fail "make uninstall left: $left"
[ ! -e "$root/share/korvane" ] || fail "make uninstall left the content folder"

if [ -n "$missing" ]; then echo "SKIP: the rest passed, but not installed:$missing (make test installs them)"; exit 77; fi
echo "installed, validated, played and uninstalled"
