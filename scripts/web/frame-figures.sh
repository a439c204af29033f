#!/usr/bin/env bash
# Time per frame of the same moving scenes in the native build and in the Node build of the browser
# version (both headless: software drawing at 1080 x 1920 on a stepped clock, every frame drawn
# anew because something moves). Prints the median of five runs per scene and the ratio.
#   scripts/web/frame-figures.sh [NATIVE_BUILD_DIR]   (needs build-node/gridslide: scripts/setup web)
set -euo pipefail
cd "$(dirname "$0")/../.."
native="${1:-build}/gridslide"
node_game=build-node/gridslide
frames=300
# The start-up (a run of one frame) is taken off a run of many.
long=$(mktemp --suffix=.gs)
short=$(mktemp --suffix=.gs)
data=$(mktemp -d)
trap 'rm -rf "$long" "$short" "$data"' EXIT
echo "frames $frames" >"$long"
echo "frames 1" >"$short"

run_us() { # script game options... -> microseconds of the median of five runs
  local script="$1" runs=()
  shift
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@" --headless --size 1080x1920 --data-dir "$data" --script "$script" >/dev/null 2>&1
    end=$(date +%s%N)
    runs+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}
per_frame() { # game options... -> milliseconds per frame
  local a b
  a=$(run_us "$long" "$@")
  b=$(run_us "$short" "$@")
  awk -v a="$a" -v b="$b" -v n="$frames" 'BEGIN{printf "%.2f", (a - b) / 1000 / (n - 1)}'
}
row() { # name options...
  local name="$1" a b
  shift
  a=$(per_frame "$native" "$@")
  b=$(per_frame "$node_game" "$@")
  printf '%-32s %10s %10s %7s\n' "$name" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN{printf "%.1f", b / a}')"
}

printf '%-32s %10s %10s %7s\n' scene "native ms" "wasm ms" ratio
row "home, Christmas snow" --clock "2026-12-20 10:00:00"
row "level 1, tutorial finger" --level 0
