#!/usr/bin/env bash
# Builds the browser version into build-web/ (index.html, gridslide.js, gridslide.wasm,
# gridslide.data) and the Node version of the same game into build-node/ (build-node/gridslide runs
# it like the native binary, on the host's files). Called by `scripts/setup web`, which installs
# the packages first. Libraries are built once into ${XDG_CACHE_HOME:-~/.cache}/gridslide-web.
#   WEB_ONLY=browser|node  builds one of the two
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
source scripts/web/env.sh # sets web_cache and the emscripten environment
jobs="${WEB_JOBS:-$(($(nproc) > 8 ? 8 : $(nproc)))}"

scripts/web/build-libs.sh "$web_cache"

# The assets are drawn by the host's asset generator, exactly as for the desktop build.
host="$root/build-web-host"
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DGRIDSLIDE_TESTS=OFF -DGRIDSLIDE_BENCH=OFF >/dev/null
cmake --build "$host" --target assets -j"$jobs"

# The page's data: the assets and the font reduced to the characters of the game's texts.
data="$root/build-web-host/web-data"
mkdir -p "$data"
# Sounds as Ogg Vorbis and pictures reduced to a palette where that keeps them looking the same:
# about a quarter of the generated files' size. Redone only when the assets were generated anew.
if [[ ! -f "$data/assets/.generated" || "$host/assets/.generated" -nt "$data/assets/.generated" ]]; then
  rm -rf "$data/assets" && cp -r "$host/assets" "$data/assets" && rm -f "$data/assets/.generated"
  find "$data/assets" -name '*.wav' -print0 | xargs -0 -P"$jobs" -I{} sh -c \
    'oggenc -Q -q 3 -o "${1%.wav}.ogg" "$1" && rm "$1"' sh {}
  # pngquant leaves a picture it cannot reduce at this quality as it is (status 98 or 99).
  find "$data/assets" -name '*.png' -print0 | xargs -0 -P"$jobs" -I{} sh -c \
    'pngquant --quality=80-100 --speed 1 --strip --skip-if-larger --force --output "$1" "$1" || [ $? -ge 98 ]' sh {}
  touch "$data/assets/.generated"
fi
scripts/web/text-chars.py game platform app >"$host/text-chars.txt"
font="${GRIDSLIDE_WEB_FONT:-/usr/share/fonts/truetype/wqy/wqy-microhei.ttc}"
if [[ ! -f "$data/font.ttf" || "$host/text-chars.txt" -nt "$data/font.ttf" || "$font" -nt "$data/font.ttf" ]]; then
  /usr/bin/python3 -m fontTools.subset "$font" --font-number=0 --text-file="$host/text-chars.txt" \
    --layout-features='*' --no-hinting --desubroutinize --output-file="$data/font.ttf"
fi

configure_web() { # build-folder target [options]
  local dir="$1" target="$2"
  shift 2
  emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DGRIDSLIDE_WEB_PREFIX="$web_cache/prefix" \
    -DGRIDSLIDE_WEB_TARGET="$target" \
    "$@" >/dev/null
  cmake --build "$dir" --target gridslide -j"$jobs"
}

if [[ "${WEB_ONLY:-}" != node ]]; then
  configure_web build-web/cmake browser -DGRIDSLIDE_WEB_DATA="$data"
  for file in gridslide.js gridslide.wasm gridslide.data; do cp build-web/cmake/$file build-web/; done
  cp build-web/cmake/gridslide.html build-web/index.html
  # Compressed copies for the server to send to browsers that take gzip.
  for file in index.html gridslide.js gridslide.wasm gridslide.data; do gzip -9 -k -f build-web/$file; done
  echo "The page is in build-web/ (scripts/setup serve serves it)"
fi
if [[ "${WEB_ONLY:-}" != browser ]]; then
  configure_web build-node/cmake node
  cp build-node/cmake/gridslide.js build-node/cmake/gridslide.wasm build-node/
  # The Node game reads its assets and font from the host's files, like the native binary.
  cat >build-node/gridslide <<WRAPPER
#!/bin/sh
# The Node build of gridslide, run like the native binary (options after the defaults win).
exec node --no-experimental-fetch "$root/build-node/gridslide.js" --assets "$host/assets" "\$@"
WRAPPER
  chmod +x build-node/gridslide
  echo "The Node game is build-node/gridslide"
fi
