#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf (with FreeType) and SDL2_mixer for the
# browser from Debian's source packages with Debian's emscripten, into a
# cache folder outside the build tree. The folder's name carries the source
# package versions, the emscripten version and this script's checksum, so a
# new version (or a changed recipe) builds anew and an unchanged one is
# reused at once. Prints the prefix folder on its last line.
#
# Debian's emscripten has a frozen cache (no downloadable ports), so every
# library is built here and linked by path.
set -euo pipefail

CACHE_ROOT=${ESCAPE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/escape-game-web}
PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
JOBS=${JOBS:-6}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# A private apt configuration with Debian's source lists, so the system's apt
# setup is left as it is.
APT_DIR="$CACHE_ROOT/apt"
mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/parts"
. /etc/os-release
cat >"$APT_DIR/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $VERSION_CODENAME main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $VERSION_CODENAME-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $VERSION_CODENAME-security main
LIST
APT=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/parts"
     -o "Dir::State::Lists=$APT_DIR/lists" -o "APT::Sandbox::User=root")
apt-get "${APT[@]}" -qq update >&2

versions=""
for p in "${PACKAGES[@]}"; do
  v=$(apt-cache "${APT[@]}" showsrc "$p" | sed -n 's/^Version: //p' | head -n1)
  [[ -n "$v" ]] || { echo "no source package $p" >&2; exit 1; }
  versions+="$p=$v "
done
versions+="emscripten=$(dpkg-query -W -f='${Version}' emscripten) recipe=$(sha256sum "$0" | cut -c1-12)"
key=$(sha256sum <<<"$versions" | cut -c1-16)
PREFIX="$CACHE_ROOT/libs-$key"
if [[ -f "$PREFIX/.complete" ]]; then
  echo "$PREFIX"
  exit 0
fi

echo "Building the web libraries ($versions) into $PREFIX" >&2
WORK="$CACHE_ROOT/work-$key"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX"
(cd "$WORK" && apt-get "${APT[@]}" -qq source "${PACKAGES[@]}" >&2)
src() { find "$WORK" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

FLAGS="-O2 -pthread"
configure() {  # SOURCE BUILD [cmake options...]
  local source=$1 build=$2
  shift 2
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$build" -j "$JOBS" >&2
  cmake --install "$build" >&2
}

configure "$(src libsdl2)" "$WORK/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
configure "$(src freetype)" "$WORK/b-freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
configure "$(src libsdl2-image)" "$WORK/b-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
configure "$(src libsdl2-ttf)" "$WORK/b-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
configure "$(src libsdl2-mixer)" "$WORK/b-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF

rm -rf "$WORK"
echo "$versions" >"$PREFIX/.complete"
echo "$PREFIX"
