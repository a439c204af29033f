#!/bin/sh
# Whole-program figures of the window, next to a bare SDL2 window and, when installed, sgt-fifteen:
# CPU of a window left alone, private memory after a keyboard tour of every scene on a save with every
# level passed and its picture stored (SDL's dummy audio driver, at 540 x 960 and 1080 x 1920), and the
# time from start to the first mapped window and to its first drawn frame (rounds interleaved; with no
# sound device and with the dummy driver). Needs an X display large enough for the bigger window (run
# it under xvfb-run) and xdotool for the tour. Further gridslide binaries (an older build) are measured
# in the same run, side by side.
#   xvfb-run -a -s "-screen 0 1200x2000x24" bench/window/window_figures.sh build [OTHER/gridslide]...
set -eu
BUILD=${1:-build}
[ $# -gt 0 ] && shift
SECONDS_IDLE=${IDLE_SECONDS:-20}
RUNS=${START_RUNS:-7}
BARE="$BUILD/gridslide_barewindow"
STOPWATCH="$BUILD/gridslide_firstwindow"
SEEDER="$BUILD/gridslide_seedsave"
PEER=$(command -v sgt-fifteen || ls /usr/games/sgt-fifteen 2>/dev/null || true)
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
# A software GL under Xvfb compiles its shaders afresh in every run, so runs compare alike.
export MESA_SHADER_CACHE_DISABLE=true

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_percent() { # PID: share of one core over SECONDS_IDLE
    a=$(ticks "$1"); sleep "$SECONDS_IDLE"; b=$(ticks "$1")
    awk -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_IDLE" \
        'BEGIN { printf "%.2f", (b - a) * 100 / hz / s }'
}
# Private_Clean counts a library's pages as this process's own while no other process maps them, so the
# figure moves with what else runs; Private_Dirty (written memory) does not.
private_mb() {
    awk '/^Private_(Clean|Dirty)/ { kb += $2 } /^Private_Dirty/ { dirty += $2 }
         END { printf "%.1f MB (dirty %.1f)", kb / 1024, dirty / 1024 }' "/proc/$1/smaps_rollup"
}
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
start_once() { # FILE COMMAND...: one start, its times added to FILE
    out=$1; shift
    "$STOPWATCH" "$@" 2>/dev/null >>"$out"
}
start_report() { # NAME FILE: medians of the time to the mapped window and to its first drawn frame
    printf '%-44s start: window %6s ms, first frame %6s ms (median of %s)\n' "$1" \
        "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median)" "$RUNS"
}
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.4; done; }
# Every run names its window's size and starts from a fresh save folder, so no size the window
# remembered beside the save (window.ini) carries over from one run to the next.
game() { # BINARY ARG...: the game's window on a fresh save with a fixed clock (the value holds a space)
    binary=$1; shift
    rm -rf "$DATA/save"
    exec "$binary" --data-dir "$DATA/save" --lang 0 --clock "2025-06-01 10:00:00" "$@" 2>/dev/null
}
seeded_game() { # BINARY ARG...: the same on a copy of the save with every level passed
    binary=$1; shift
    rm -rf "$DATA/save"; cp -r "$DATA/seed" "$DATA/save"
    exec "$binary" --data-dir "$DATA/save" --lang 0 --clock "2025-06-01 10:00:00" "$@" 2>/dev/null
}
figures() { # NAME PID: CPU while left alone, then private memory
    sleep 3
    printf '%-44s cpu %6s %%   private %s\n' "$1" "$(cpu_percent "$2")" "$(private_mb "$2")"
}

# The floor both ways a window can draw here: SDL's default (GL where there is one, even a GL that
# rasterises on the CPU) and the software renderer on the window's framebuffer (the game's choice
# without a GPU).
bare_software() { SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 exec "$BARE" 540 960 2>/dev/null; }
"$BARE" 540 960 2>/dev/null & pid=$!; figures "bare SDL window (SDL default)" $pid; kill $pid; wait $pid || true
bare_software & pid=$!; figures "bare SDL window (software)" $pid; kill $pid; wait $pid || true
if [ -n "$PEER" ]; then "$PEER" 2>/dev/null & pid=$!; figures "sgt-fifteen" $pid; kill $pid; wait $pid || true; fi

# The save every tour starts from: made by the game, then every level passed with its picture.
printf 'wait 0.1\n' >"$DATA/empty.gs"
"$BUILD/gridslide" --headless --script "$DATA/empty.gs" --data-dir "$DATA/seed" --lang 0 2>/dev/null
"$SEEDER" "$DATA/seed"

tour() { # NAME PID: every scene by keyboard (Setup, home, level types, level list, a board, back)
    sleep 2
    xdotool mousemove 270 480
    # Home's first stop is the help button, then play, music, sound, Setup.
    keys Tab Tab Tab Tab Tab Return; sleep 1; keys Escape; sleep 1
    keys Tab Tab Return; sleep 1; keys Tab Tab Return; sleep 1; keys Tab Tab Return; sleep 1
    keys Right Right Return; sleep 4; keys Escape; sleep 2
    printf '%-44s private %s\n' "$1" "$(private_mb "$2")"
}
# The bare software window at the bigger size, the floor of the bigger tour.
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$BARE" 1080 1920 2>/dev/null & pid=$!
figures "bare SDL window (software) 1080x1920" $pid; kill $pid; wait $pid || true

for binary in "$BUILD/gridslide" "$@"; do
    # A board left alone (level 11 has no tutorial and nothing that moves by itself).
    game "$binary" --level 10 --size 540x960 & pid=$!; figures "$binary: board left alone" $pid; kill $pid; wait $pid || true
    for size in 540x960 1080x1920; do
        SDL_AUDIODRIVER=dummy seeded_game "$binary" --size "$size" & pid=$!
        tour "$binary: every scene, $size, dummy audio" $pid
        kill $pid; wait $pid || true
    done
done

# Start to first frame, the commands taking turns round by round.
set -- "$BUILD/gridslide" "$@"
i=0
while [ $i -lt "$RUNS" ]; do
    start_once "$DATA/bare" "$BARE" 540 960
    start_once "$DATA/bare-software" env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$BARE" 540 960
    [ -n "$PEER" ] && start_once "$DATA/peer" "$PEER"
    n=0
    for binary in "$@"; do
        n=$((n + 1))
        start_once "$DATA/game$n" "$binary" --data-dir "$DATA/start" --lang 0 --size 540x960
        start_once "$DATA/game$n-dummy" env SDL_AUDIODRIVER=dummy "$binary" --data-dir "$DATA/start" --lang 0 --size 540x960
    done
    i=$((i + 1))
done
start_report "bare SDL window (SDL default)" "$DATA/bare"
start_report "bare SDL window (software)" "$DATA/bare-software"
[ -n "$PEER" ] && start_report "sgt-fifteen" "$DATA/peer"
n=0
for binary in "$@"; do
    n=$((n + 1))
    start_report "$binary" "$DATA/game$n"
    start_report "$binary (dummy audio)" "$DATA/game$n-dummy"
done
