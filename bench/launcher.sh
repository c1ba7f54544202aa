#!/usr/bin/env bash
# What the launcher costs:
#   bash bench/launcher.sh [runs]     (default 500 runs per round, 5 rounds)
# Starts `./run klargest07` and build/bin/klargest07 alternately on the same input and
# prints the median time per run of each and their ratio; then the median time of
# `./run --list` (20 runs a round) and of `./run --compare stack` on one input (3 runs a
# round). Everything is built first, so the times are those of a built tree.
# COURSEWORK_BUILD names another build directory than build/.
runs=${1:-500}
source "$(dirname "$0")/common.sh"
# shellcheck disable=SC2046
cmake --build "$build" --target $("$root/run" --names stack) >/dev/null
gcc -O2 -o "$work/spawn_loop" "$root/bench/spawn_loop.c"
printf '4\n1\n5 7 7 3\n' >"$work/input"
printf '1\n5\n3\n' >"$work/stack_input"

member=() launched=() list=() compare=()
for _ in 1 2 3 4 5; do
  member+=("$("$work/spawn_loop" "$runs" "$build/bin/klargest07" "$work/input")")
  launched+=("$("$work/spawn_loop" "$runs" "$root/run" "$work/input" klargest07)")
  list+=("$("$work/spawn_loop" 20 "$root/run" /dev/null --list)")
  compare+=("$("$work/spawn_loop" 3 "$root/run" "$work/stack_input" --compare stack)")
done
median() { printf '%s\n' "$@" | sort -g | sed -n 3p; }
m=$(median "${member[@]}")
l=$(median "${launched[@]}")
echo "build/bin/klargest07: $m us per run; ./run klargest07: $l us per run"
awk -v m="$m" -v l="$l" 'BEGIN { printf "ratio: %.1f\n", l / m }'
awk -v t="$(median "${list[@]}")" 'BEGIN { printf "./run --list: %.1f ms\n", t / 1000 }'
awk -v t="$(median "${compare[@]}")" 'BEGIN { printf "./run --compare stack: %.0f ms\n", t / 1000 }'
