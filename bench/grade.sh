#!/usr/bin/env bash
# What grading a class costs:
#   bash bench/grade.sh [submissions]     (default 200)
# Makes a class of klargest07 submissions from bench/plain/klargest07.c, in five kinds
# (correct, reworded, wrong in a comparison, crashing, not compiling), and grades it
# with -j 2, every result cache in a directory of its own. Prints:
#   - the time per run against the bare cost of starting the same programs on the same
#     inputs (bench/spawn_each.c: each submission's program on every sample and the
#     member on every sample, two at a time), compiles aside, as a ratio;
#   - the compile time per source;
#   - the time to grade again after one submission changed;
#   - the launcher's peak memory (its own resident size, polled while it grades).
# COURSEWORK_BUILD names another build directory than build/.
count=${1:-200}
source "$(dirname "$0")/common.sh"
export XDG_CACHE_HOME=$work/cache

plain=$root/bench/plain/klargest07.c
mkdir -p "$work/class"
for i in $(seq "$count"); do
  name=$(printf 'student%03d.c' "$i")
  case $((i % 5)) in
    0) cp "$plain" "$work/class/$name" ;;
    1) sed 's/Enter n:/How many numbers? /' "$plain" >"$work/class/$name" ;;
    2) sed 's/a\[i\] == a\[n - k\]/a[i] >= a[n - k]/' "$plain" >"$work/class/$name" ;;
    3) printf '#include <stdio.h>\nint main(void) { int* p = 0; printf("Enter n:"); return *p; }\n' >"$work/class/$name" ;;
    4) printf 'int main(void) { return x; }\n' >"$work/class/$name" ;;
  esac
  # Each source differs by a comment, as a class's do, so none is compiled only once.
  printf '/* %s */\n' "$name" >>"$work/class/$name"
done

now() { date +%s%N; }
grade() { "$build/bin/coursework" --grade klargest07 -j 2 "$work"/class/*.c >/dev/null; }

# The launcher's own peak resident size, polled while it grades.
peak_of() {
  "$@" >/dev/null &
  local pid=$! peak=0 hwm
  while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.05
  done
  wait "$pid"
  echo "$peak"
}

t0=$(now)
grade
t1=$(now)
# Again with the compiled programs kept but not the results: the runs alone.
rm -rf "$XDG_CACHE_HOME/coursework/grade"
t2=$(now)
peak=$(peak_of "$build/bin/coursework" --grade klargest07 -j 2 "$work"/class/*.c)
t3=$(now)
runs_ns=$((t3 - t2))
compile_ns=$(((t1 - t0) - runs_ns))

# The floor: every compiled program and the member on every sample, two at a time.
mkdir -p "$work/programs"
klargest07_samples "$work/samples" ""
for src in "$work"/class/*.c; do
  cc -O2 -o "$work/programs/$(basename "$src" .c)" "$src" 2>/dev/null || true
done
samples=$(ls "$work/samples" | wc -l)
gcc -O2 -o "$work/spawn_each" "$root/bench/spawn_each.c"
# Half the programs each, the two halves at once; the member on every sample with the first.
mapfile -t programs < <(ls "$work"/programs/*)
half=$(((${#programs[@]} + 1) / 2))
t4=$(now)
"$work/spawn_each" "$work/samples" "${programs[@]:0:half}" "$build/bin/klargest07" &
floor_pid=$!
"$work/spawn_each" "$work/samples" "${programs[@]:half}"
wait "$floor_pid"
t5=$(now)
bare_ns=$((t5 - t4))
ran=$((${#programs[@]} * samples))

# One submission changed, then graded again.
printf '/* changed */\n' >>"$work/class/student001.c"
t6=$(now)
grade
t7=$(now)

sources=$(ls "$work"/class/*.c | wc -l)
awk -v n="$sources" -v r="$ran" -v runs="$runs_ns" -v bare="$bare_ns" -v c="$compile_ns" -v re=$((t7 - t6)) -v p="$peak" 'BEGIN {
  printf "%d submissions, %d runs of a program on a sample\n", n, r
  printf "runs: %.2f ms each (grading, compiles aside); bare start-ups: %.2f ms each; ratio %.1f\n", runs / r / 1e6, bare / r / 1e6, runs / bare
  printf "compiling: %.0f ms per source\n", c / n / 1e6
  printf "grading again after one submission changed: %.2f s\n", re / 1e9
  printf "the launcher'"'"'s peak memory: %.1f MiB\n", p / 1024
}'
