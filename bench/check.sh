#!/usr/bin/env bash
# What checking costs against its floor:
#   bash bench/check.sh [rounds]     (default 5 rounds)
# The floor is starting a correct program and klargest07 once on each of klargest07's
# samples, one after the other (bench/spawn_loop.c, no sandbox, no limits). Against it,
# `coursework --check klargest07 -- PROGRAM` on the same samples: every run contained
# (sandbox, limits, everything it starts ended), two at a time. Prints the medians and
# their ratio. COURSEWORK_BUILD names another build directory than build/.
rounds=${1:-5}
source "$(dirname "$0")/common.sh"
gcc -O2 -o "$work/spawn_loop" "$root/bench/spawn_loop.c"
gcc -O2 -o "$work/mine" "$root/bench/plain/klargest07.c"
: >"$work/empty"
klargest07_samples "$work" sample

bare=() checked=()
for _ in $(seq "$rounds"); do
  total=0
  for input in "$work"/sample*; do
    for program in "$work/mine" "$build/bin/klargest07"; do
      t=$(SPAWN_ANY_STATUS=1 "$work/spawn_loop" 20 "$program" "$input" 2>/dev/null)
      total=$(awk -v a="$total" -v b="$t" 'BEGIN { print a + b }')
    done
  done
  bare+=("$total")
  checked+=("$("$work/spawn_loop" 10 "$build/bin/coursework" "$work/empty" --check klargest07 -- "$work/mine")")
done
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
b=$(median "${bare[@]}")
c=$(median "${checked[@]}")
samples=$(ls "$work"/sample* | wc -l)
echo "starting both programs on the $samples samples: $(awk -v t="$b" 'BEGIN { printf "%.1f", t / 1000 }') ms"
echo "--check klargest07 on them: $(awk -v t="$c" 'BEGIN { printf "%.1f", t / 1000 }') ms"
awk -v b="$b" -v c="$c" 'BEGIN { printf "ratio: %.1f\n", c / b }'
