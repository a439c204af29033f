# Sourced by the browser build scripts: makes Debian's emscripten usable.
# Debian freezes emscripten's cache of system libraries; a writable copy lets it build the few it
# still lacks (with -fexceptions, for one). emcc's JavaScript tools need the node modules Debian
# installs under /usr/share/nodejs (acorn), which node 20 does not search by itself.
web_cache="${XDG_CACHE_HOME:-$HOME/.cache}/gridslide-web"
mkdir -p "$web_cache"
if [[ ! -d "$web_cache/emcache" ]]; then
  cp -r /usr/share/emscripten/cache "$web_cache/emcache.tmp"
  mv "$web_cache/emcache.tmp" "$web_cache/emcache"
fi
export EM_CACHE="$web_cache/emcache"
export EM_FROZEN_CACHE=""
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
