#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and prints one table of every figure with
# its target. Needs no display: it starts its own Xvfb for the real program,
# and a window manager on it for the figures of input to pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KOBANT_BENCH_DIR:-build-bench}
scripts/setup-debian.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKOBANT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kobant game_bench paint_bench empty_window startup_timer \
  floor_widget pixel_latency window_manager_ready >/dev/null

work=$(mktemp -d)
xvfb_pid=
program_pid=
floor_pid=
wm_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$floor_pid" ] && kill "$floor_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

rows=()
format_row() { printf '%-44s %12s %12s  %s' "$1" "$2" "$3" "$4"; }
row() { rows+=("$(format_row "$@")"); }
verdict() { awk -v m="$1" -v t="$2" 'BEGIN { print (m <= t) ? "ok" : "MISSED" }'; }

# Google Benchmark: microseconds of real time per iteration.
"$build/bench/game_bench" --benchmark_format=csv --benchmark_min_time=0.2 2>/dev/null >"$work/game.csv"
QT_QPA_PLATFORM=offscreen "$build/bench/paint_bench" --benchmark_format=csv --benchmark_min_time=0.2 \
  2>/dev/null >"$work/paint.csv"
micros() { awk -F, -v name="\"$1\"" '$1 == name { printf "%.1f", $3 }' "$work/game.csv" "$work/paint.csv"; }
bench_row() {  # name, label, target in microseconds ("-" for none)
  local m; m=$(micros "$1")
  if [ "$3" = - ]; then row "$2" "${m} us" "-" ""; else row "$2" "${m} us" "< $3 us" "$(verdict "$m" "$3")"; fi
}
bench_row BM_Start/5 "Start 5x5" -
bench_row BM_Start/180 "Start 180x180" 3000
bench_row BM_CheckNoMoveWorst/5 "CheckNoMove worst 5x5" -
bench_row BM_CheckNoMoveWorst/180 "CheckNoMove worst 180x180" 1000
bench_row BM_CheckNoMoveBest/5 "CheckNoMove best 5x5" -
bench_row BM_CheckNoMoveBest/180 "CheckNoMove best 180x180" -
bench_row BM_Move/5 "whole move 5x5" -
bench_row BM_Move/180 "whole move 180x180" 1500
bench_row BM_WholeGame5x5 "whole 5x5 game, 23 jumps" -
bench_row BM_Paint/5 "paint whole 5x5 board" -
bench_row BM_Paint/180 "paint one screenful of 180x180" 8000

# The real program under a display of its own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

read -r _ kobant_ms < <("$build/bench/startup_timer" 15 "$build/kobant" "$build/bench/empty_window" 2>/dev/null | head -n1)
read -r _ empty_ms < <("$build/bench/startup_timer" 15 "$build/kobant" "$build/bench/empty_window" 2>/dev/null | tail -n1)
ratio=$(awk -v a="$kobant_ms" -v b="$empty_ms" 'BEGIN { printf "%.2f", a / b }')
row "start-up to first window (empty: ${empty_ms} ms)" "${kobant_ms} ms" "" ""
row "start-up ratio to the empty window" "$ratio" "<= 1.25" "$(verdict "$ratio" 1.25)"
# The figures of input to pixels are measured last but shown here.
startup_rows=${#rows[@]}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Percent of one core over the given seconds.
cpu_percent() {
  local before after hz; hz=$(getconf CLK_TCK)
  before=$(cpu_ticks "$1"); sleep "$2"; after=$(cpu_ticks "$1")
  awk -v d=$((after - before)) -v s="$2" -v hz="$hz" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}
wait_window() {  # name
  for _ in $(seq 200); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "no window $1" >&2; return 1
}
start_program() {
  "$1" >/dev/null 2>&1 &
  program_pid=$!
  wait_window "$2"
  sleep 0.5
}
stop_program() { kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null || true; program_pid=; }
# Settings through the dialog, as a player types them.
game_window() { xdotool search --onlyvisible --name '^Kobant$' | head -n1; }
set_board() {  # width height
  # A click on the strip between the button and the seconds gives the window the keyboard.
  xdotool mousemove --window "$(game_window)" 43 $((menu + 18)) click 1 && sleep 0.2
  xdotool key alt+g && sleep 0.2 && xdotool key o
  wait_window '^設定$'
  xdotool type "$1" && xdotool key Tab && xdotool type "$2" && xdotool key Return
  sleep 1
}

start_program "$build/kobant" '^Kobant$'
idle_new=$(cpu_percent "$program_pid" 10)
row "CPU, new game, nobody plays (10 s)" "${idle_new} %" "0 %" "$(verdict "$idle_new" 0.1)"
# The menu bar is 19-ish pixels; cell 3 of the 5x5 board sits 5 + 2*37 px in.
menu=$(( $(xwininfo -id "$(xdotool search --onlyvisible --name '^Kobant$' | head -n1)" | awk '/Height:/ { print $2 }') - 226 ))
xdotool mousemove 95 $((menu + 57)) mousedown 1
sleep 0.5
dragging=$(cpu_percent "$program_pid" 10)
xdotool mousemove 150 $((menu + 10)) mouseup 1
row "CPU, peg held still (10 s)" "${dragging} %" "< 5 %" "$(verdict "$dragging" 5)"
# A 3 x 1 board ends with its first jump.
set_board 3 1
xdotool mousemove 95 $((menu + 57)) mousedown 1 && sleep 0.1
xdotool mousemove 50 $((menu + 57)) && sleep 0.1 && xdotool mousemove 21 $((menu + 57)) && sleep 0.1
xdotool mouseup 1
wait_window '^KOBANT$'
xdotool mousemove 40 40 key Return
sleep 0.5
idle_end=$(cpu_percent "$program_pid" 10)
row "CPU, after a game ended (10 s)" "${idle_end} %" "0 %" "$(verdict "$idle_end" 0.1)"
set_board 180 180
sleep 1
kobant_kb=$(awk '/VmHWM/ { print $2 }' "/proc/$program_pid/status")
read -r big_w big_h < <(xwininfo -id "$(xdotool search --onlyvisible --name '^Kobant$' | head -n1)" \
  | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
stop_program
peak_of_empty() {
  "$build/bench/empty_window" "$@" >/dev/null 2>&1 &
  program_pid=$!
  wait_window '^Empty$' && sleep 1
  awk '/VmHWM/ { print $2 }' "/proc/$program_pid/status"
  stop_program
}
empty_kb=$(peak_of_empty)
empty_big_kb=$(peak_of_empty "$big_w" "$big_h")
mb() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (a - b) / 1024 }'; }
extra_mb=$(mb "$kobant_kb" "$empty_kb")
row "peak memory 180x180 (empty: $((empty_kb / 1024)) MB)" "$((kobant_kb / 1024)) MB" "" ""
row "peak memory above the empty window" "${extra_mb} MB" "<= 8 MB" "$(verdict "$extra_mb" 8)"
row "  above an empty window of the same ${big_w}x${big_h}" "$(mb "$kobant_kb" "$empty_big_kb") MB" "" ""

# Input to pixels, under a window manager as a player has one: the figures
# above are taken without it, as they always were. The game and the floor
# widget, a bare one of the game's window's size, take turns in rounds, so
# that a change in the machine's load falls on both.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do wm_ready && break; sleep 0.05; done
wm_ready || { echo "openbox did not start" >&2; exit 1; }
# Until it frames windows, a window mapped is lost to it.
"$build/tests/e2e/window_manager_ready" 10 || { echo "openbox frames no window" >&2; exit 1; }
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
start_floor() {  # width height
  "$build/bench/floor_widget" "$1" "$2" >/dev/null 2>&1 &
  floor_pid=$!
  wait_window '^Floor$' && sleep 0.5
}
stop_floor() { kill "$floor_pid" 2>/dev/null; wait "$floor_pid" 2>/dev/null || true; floor_pid=; }
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] }'; }
latency_rows=()
latency() {  # kind label, then pixel_latency's arguments after the window and runs
  local kind=$1 label=$2 game floor round; shift 2
  game=$(game_window)
  floor=$(xdotool search --onlyvisible --name '^Floor$' | head -n1)
  : >"$work/game.ms"; : >"$work/floor.ms"
  for round in 1 2 3 4 5; do
    for who in floor game; do
      xdotool windowactivate --sync "${!who}" && sleep 0.3
      "$build/bench/pixel_latency" "$kind" "${!who}" 21 "$@" 2>"$work/latency.err" >>"$work/$who.ms" \
        || { cat "$work/latency.err" >&2; exit 1; }
    done
  done
  local game_ms floor_ms ratio
  game_ms=$(median "$work/game.ms"); floor_ms=$(median "$work/floor.ms")
  ratio=$(awk -v a="$game_ms" -v b="$floor_ms" 'BEGIN { printf "%.2f", a / b }')
  latency_rows+=("$(format_row "$label (floor: $floor_ms ms)" "$game_ms ms" "" "")")
  latency_rows+=("$(format_row "  ratio to the floor" "$ratio" "<= 1.25" "$(verdict "$ratio" 1.25)")")
}
# Cell 3 of the first row holds a peg; cell 1 is the hole it may jump to,
# over cell 2.
peg=(79 $((menu + 41)) 32 32)
landing=(5 $((menu + 41)) 32 32 95 $((menu + 57)) 58 $((menu + 57)))
board_latencies() {  # board
  read -r w h < <(window_size "$(game_window)")
  start_floor "$w" "$h"
  latency press "press to pixels $1" "${peg[@]}"
  latency move "drag move to pixels $1" "${landing[@]}"
  stop_floor
}
start_program "$build/kobant" '^Kobant$'
board_latencies 5x5
set_board 180 180
board_latencies 180x180
stop_program

printf '%s\n' "$(format_row figure measured target "")" "${rows[@]:0:startup_rows}" "${latency_rows[@]}" "${rows[@]:startup_rows}"
