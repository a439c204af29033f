#!/usr/bin/env bash
# Builds the C libraries of the browser build (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, FreeType,
# SQLite) with emscripten, from Debian's own source packages, as static libraries into
#   $CACHE/prefix   (CACHE: first argument)
# Sources come from `apt-get source` (a deb-src entry for the system's archive is added when missing)
# and are kept in $CACHE/src, so a rebuild downloads nothing. Each library is built once, and again
# when its options here change (the stamp $CACHE/prefix/stamp-NAME holds them).
set -euo pipefail

cache="$1"
src="$cache/src"
prefix="$cache/prefix"
work="$cache/work"
mkdir -p "$src" "$prefix/lib" "$prefix/include" "$work"
jobs="${WEB_JOBS:-$(($(nproc) > 8 ? 8 : $(nproc)))}"

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)


have_source_entry() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2$'
}
if ! have_source_entry; then
  # The same archive, suites and key as the system's own entry, for source packages.
  echo "Adding a deb-src entry for Debian's archive"
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gridslide-web-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo_cmd[@]}" apt-get update -qq
fi

source_dir() { # package -> its unpacked folder (fetched and unpacked on first use)
  local package="$1" dir
  dir=$(find "$src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -1)
  if [[ -z "$dir" ]]; then
    (cd "$src" && apt-get source --download-only -qq "$package" >&2 2>/dev/null &&
      dpkg-source -x --skip-debianization -q "$(ls -t "$package"_*.dsc | head -1)" >&2)
    dir=$(find "$src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -1)
  fi
  [[ -n "$dir" ]] || { echo "cannot unpack the source package $package" >&2; exit 1; }
  echo "$dir"
}

flags="-O2"
cmake_lib() { # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  local options="$flags $*"
  [[ -f "$prefix/stamp-$name" && "$(cat "$prefix/stamp-$name")" == "$options" ]] && return
  echo "Building $name for the browser (once; kept in $prefix)"
  rm -rf "$work/$name"
  emcmake cmake -S "$dir" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; exit 1; }
  cmake --build "$work/$name" -j"$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; exit 1; }
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; exit 1; }
  echo "$options" >"$prefix/stamp-$name"
}

# No threads in the browser build: SDL's own generic fallbacks, audio from the browser's callback.
cmake_lib SDL2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
cmake_lib freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib SDL2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
# PNG through the bundled stb_image (loading) and miniz (saving): no libpng or zlib.
cmake_lib SDL2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# The page's sounds are Ogg Vorbis (decoded by the bundled stb_vorbis); WAV stays readable.
cmake_lib SDL2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

# SQLite: the amalgamation from Debian's source tree (its configure needs tclsh on the host),
# single-threaded, compiled to one object archive.
if [[ ! -f "$prefix/stamp-sqlite" ]]; then
  echo "Building SQLite for the browser (once; kept in $prefix)"
  dir="$(source_dir sqlite3)"
  rm -rf "$work/sqlite" && mkdir -p "$work/sqlite"
  (cd "$work/sqlite" && "$dir/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { tail -20 "$work/sqlite/"*.log; exit 1; }
  emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/sqlite/sqlite3.c" \
    -o "$work/sqlite/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$work/sqlite/sqlite3.h" "$prefix/include/"
  touch "$prefix/stamp-sqlite"
fi
