#!/usr/bin/env bash
# Builds the browser version of the game into build/web/site/, a folder of
# static files that any static file server can serve (tools/web/serve.sh):
# installs the Debian packages it needs, builds the libraries from Debian's
# source packages into a cache outside the build (once per version), builds
# the game with Debian's emscripten and lays out the site: the page, its
# service worker, the manifest and icons, the game's script, WebAssembly and
# packed content.
set -euo pipefail
cd "$(dirname "$0")/../.."

PACKAGES=(emscripten chromium dpkg-dev cmake ninja-build nlohmann-json3-dev libspdlog-dev libfmt-dev nodejs)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's nodejs comes without npm (the browser test installs its driver with it).
if ! command -v npm >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm
fi

# emscripten's optimiser needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
WEB_LIBS=$(./tools/web/build_libraries.sh | tail -n1)

# The long music stays out of the packed content (it would be most of the
# first visit's download): the page fetches each file when it is first
# played. Packed in its place is its head: the file's first and last bytes,
# enough to read its channels, rate and length.
FETCHED=build/web/fetched
rm -rf "$FETCHED"
while IFS= read -r file; do
  path=${file#content/}
  mkdir -p "$FETCHED/heads/$(dirname "$path")"
  { head -c 512 "$file"; tail -c 16384 "$file"; } >"$FETCHED/heads/$path"
  echo "$path" >>"$FETCHED/list.txt"
done < <(find content/Resources/Audio -name '*.ogg' -size +256k | sort)
cmake --preset web -DWEB_LIBS="$WEB_LIBS" -DWEB_FETCHED="$PWD/$FETCHED" >/dev/null
cmake --build --preset web -j "${JOBS:-6}"

OUT=build/web/app
SITE=build/web/site
rm -rf "$SITE"
mkdir -p "$SITE"
cp app/web/index.html app/web/manifest.webmanifest "$SITE/"
cp "$OUT"/escape_game.js "$OUT"/escape_game.wasm "$OUT"/escape_game.data "$OUT"/escape_game.worker.js "$SITE/"
while IFS= read -r path; do
  mkdir -p "$SITE/content/$(dirname "$path")"
  cp "content/$path" "$SITE/content/$path"
done <"$FETCHED/list.txt"

# The icons: the title's key emblem on the title's night blue.
ICON_PAGE=$(mktemp --suffix=.html)
trap 'rm -f "$ICON_PAGE"' EXIT
for size in 192 512; do
  cat >"$ICON_PAGE" <<PAGE
<html><body style="margin:0;background:#1E2A44"><img src="file://$PWD/content/Resources/Sprites/Others/title_logo.svg"
style="width:${size}px;height:${size}px;display:block"></body></html>
PAGE
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --allow-file-access-from-files \
    --window-size="$size,$size" --screenshot="$SITE/icon-$size.png" "file://$ICON_PAGE" >/dev/null 2>&1
done

# The service worker caches exactly this build's files, under its checksum.
FILES=(./ index.html manifest.webmanifest icon-192.png icon-512.png escape_game.js escape_game.wasm escape_game.data escape_game.worker.js)
BUILD=$(cd "$SITE" && cat "${FILES[@]:1}" | sha256sum | cut -c1-16)
LIST=$(printf '"%s",' "${FILES[@]}")
sed -e "s/__BUILD__/$BUILD/" -e "s|__FILES__|[${LIST%,}]|" app/web/sw.js >"$SITE/sw.js"
echo "site: $SITE (build $BUILD)"
