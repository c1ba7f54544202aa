#!/usr/bin/env bash
# What random dialogues cost:
#   bash bench/random.sh [rounds]     (default 3 rounds)
# `coursework --check klargest07 --random 100 --seed 1` on a correct program (the plain C
# dialogue) against the bare cost of starting both programs on the same 100 inputs and
# the samples, two at a time (bench/spawn_loop.c: no sandbox, no limits), as a ratio;
# then the time shrinking takes on a program wrong in one comparison (the whole check
# with --random 100, less the same check of the correct program).
# COURSEWORK_BUILD names another build directory than build/.
rounds=${1:-3}
source "$(dirname "$0")/common.sh"
gcc -O2 -o "$work/spawn_loop" "$root/bench/spawn_loop.c"
gcc -O2 -o "$work/right" "$root/bench/plain/klargest07.c"
sed 's/a\[i\] == a\[n - k\]/a[i] >= a[n - k]/' "$root/bench/plain/klargest07.c" >"$work/wrong.c"
gcc -O2 -o "$work/wrong" "$work/wrong.c"
: >"$work/empty"
# The inputs the check runs: the samples and the 100 dialogues, as the launcher shows them.
check() { "$build/bin/coursework" --check klargest07 --random 100 --seed 1 -- "$1" </dev/null >/dev/null || true; }
now() { date +%s%N; }

# The dialogues' inputs, taken from the launcher's own drawing by replaying each one.
klargest07_samples "$work/inputs" s
# A report keeps the input of every trial that differs: graded, /bin/cat differs on all.
XDG_CACHE_HOME=$work/cache "$build/bin/coursework" --grade klargest07 --random 100 --seed 1 \
  --report "$work/r.json" /bin/cat >/dev/null
python3 - "$work/r.json" "$work/inputs" <<'PY'
import json, sys
g = json.load(open(sys.argv[1]))
for t in g["submissions"][0]["trials"]:
    if t["name"].startswith("random_"):
        open(sys.argv[2] + "/" + t["name"], "w").write(t["input"])
PY
count=$(ls "$work/inputs" | wc -l)

bare=() checked=() shrinking=()
for _ in $(seq "$rounds"); do
  t0=$(now)
  for input in "$work"/inputs/*; do
    SPAWN_ANY_STATUS=1 "$work/spawn_loop" 1 "$work/right" "$input" >/dev/null 2>&1 &
    SPAWN_ANY_STATUS=1 "$work/spawn_loop" 1 "$build/bin/klargest07" "$input" >/dev/null 2>&1
    wait
  done
  t1=$(now)
  bare+=($((t1 - t0)))
  t2=$(now); check "$work/right"; t3=$(now)
  checked+=($((t3 - t2)))
  t4=$(now); check "$work/wrong"; t5=$(now)
  shrinking+=($(( (t5 - t4) - (t3 - t2) )))
done
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
b=$(median "${bare[@]}")
c=$(median "${checked[@]}")
s=$(median "${shrinking[@]}")
awk -v b="$b" -v c="$c" -v s="$s" 'BEGIN {
  printf "starting both programs on the 5 samples and 100 dialogues: %.0f ms\n", b / 1e6
  printf "--check klargest07 --random 100 on them: %.0f ms (ratio %.1f)\n", c / 1e6, c / b
  printf "shrinking the first difference of a wrong program: %.2f s\n", s / 1e9
}'
