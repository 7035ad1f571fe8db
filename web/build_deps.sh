#!/bin/bash
# Builds SDL2, FreeType, SDL2_ttf, SDL2_image and SDL2_mixer for the browser with Emscripten, from Debian's own
# source packages (apt-get source through a private apt configuration that adds source lines for
# the machine's own Debian archive). The result is cached in DEST/prefix; a second run does nothing.
#   web/build_deps.sh DEST [JOBS]
set -euo pipefail
dest=$(realpath -m "${1:?usage: build_deps.sh DEST [JOBS]}")
jobs=${2:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
prefix=$dest/prefix
stamp=$prefix/.korvane-deps-3
[ -f "$stamp" ] && exit 0

for tool in emcmake emcc apt-get dpkg-source; do
  command -v "$tool" >/dev/null || { echo "build_deps: $tool is missing (make web installs emscripten and dpkg-dev)" >&2; exit 1; }
done

# The machine's own archive: the first deb line (deb822 or one-line form); Debian's mirror otherwise.
uri="" suite=""
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  uri=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  suite=$(awk '/^Suites:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources)
fi
if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
  read -r uri suite < <(awk '$1=="deb"{for(i=2;i<=NF;i++) if ($i !~ /^\[/ && $i !~ /\]$/) {print $i, $(i+1); exit}}' /etc/apt/sources.list) || true
fi
uri=${uri:-http://deb.debian.org/debian}
suite=${suite:-$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")}

apt_dir=$dest/apt
mkdir -p "$apt_dir/lists/partial" "$dest/src"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main" >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o Debug::NoLocking=1)
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer)
cd "$dest/src"
if ! ls ./*.dsc >/dev/null 2>&1 || [ "$(ls ./*.dsc | wc -l)" -lt ${#packages[@]} ]; then
  echo "build_deps: fetching Debian sources from $uri $suite: ${packages[*]}"
  apt-get "${apt_opts[@]}" update -qq
  apt-get "${apt_opts[@]}" source --download-only -qq "${packages[@]}" 2>&1 | grep -v "unsandboxed" || true
fi
for p in "${packages[@]}"; do
  dsc=$(ls "${p}"_*.dsc | head -1)
  dir="$dest/src/$p"
  # apt has checked the files against the archive's signed index; the .dsc signature needs debian-keyring.
  [ -d "$dir" ] || dpkg-source --no-check --skip-debianization -x "$dsc" "$dir" >/dev/null
done

common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
        -DCMAKE_C_FLAGS=-O2)
build() {  # name, cmake options...
  local name=$1; shift
  [ -f "$dest/build/$name/.installed" ] && return  # built by an earlier, interrupted run
  echo "build_deps: $name"
  local start=$SECONDS
  emcmake cmake -S "$dest/src/$name" -B "$dest/build/$name" "${common[@]}" "$@" >"$dest/build-$name.log" 2>&1 \
    && cmake --build "$dest/build/$name" -j "$jobs" >>"$dest/build-$name.log" 2>&1 \
    && cmake --install "$dest/build/$name" >>"$dest/build-$name.log" 2>&1 \
    && touch "$dest/build/$name/.installed" \
    || { echo "build_deps: $name failed; the last lines of $dest/build-$name.log:" >&2; tail -20 "$dest/build-$name.log" >&2; exit 1; }
  echo "build_deps: $name built in $((SECONDS - start)) s"
}
# Waits for the builds started in the background; any that failed fails the whole run.
wait_all() {
  local pid failed=0
  for pid in "$@"; do wait "$pid" || failed=1; done
  [ "$failed" = 0 ] || exit 1
}

# SDL2 and FreeType need nothing of each other, and the three SDL2 helpers need only them: each
# group is built at the same time. SDL2's configure is handed the results of its checks.
build libsdl2 -C "$here/sdl2_emscripten_checks.cmake" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON &
sdl=$!
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
      -DFT_DISABLE_BROTLI=ON &
wait_all $sdl $!
build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &
ttf=$!
build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
      -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=OFF -DSDL2IMAGE_PNM=OFF \
      -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
      -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
image=$!
# The game's sounds are WAV files, which SDL2_mixer reads itself: no codec library is needed.
build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
      -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
      -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON &
wait_all $ttf $image $!
touch "$stamp"
echo "build_deps: done, in $prefix"
