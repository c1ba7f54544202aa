#!/usr/bin/env bash
# Compares a member's start-up with the same dialogue written in plain C:
#   bash bench/startup.sh [runs]     (default 2000 runs per round, 5 rounds)
# Builds klargest07 in build/ (the default preset), compiles bench/plain/klargest07.c
# with gcc -O2, starts each alternately, and prints the median time per run of each and
# their ratio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ -f "$root/build/CMakeCache.txt" ] || cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build" --target klargest07 >/dev/null
gcc -O2 -o "$work/plain" "$root/bench/plain/klargest07.c"
gcc -O2 -o "$work/spawn_loop" "$root/bench/spawn_loop.c"
printf '4\n1\n5 7 7 3\n' >"$work/input"

member=() plain=()
for round in 1 2 3 4 5; do
  member+=("$("$work/spawn_loop" "$runs" "$root/build/bin/klargest07" "$work/input")")
  plain+=("$("$work/spawn_loop" "$runs" "$work/plain" "$work/input")")
done
median() { printf '%s\n' "$@" | sort -g | sed -n 3p; }
m=$(median "${member[@]}")
p=$(median "${plain[@]}")
echo "klargest07: $m us per run; the same dialogue in plain C: $p us per run"
awk -v m="$m" -v p="$p" 'BEGIN { printf "ratio: %.2f\n", m / p }'
