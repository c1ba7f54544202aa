#!/usr/bin/env bash
# Measures the README's workflow for both presets, each in a fresh build directory of
# its own (the usual build/ and build-sanitize/ are left alone), phase by phase:
#   bash bench/build_times.sh [default|sanitize]...      (both when none is named)
# For each phase it prints the wall time and the processor time (user + system, of
# every process the phase started), then where the time went: the slowest build steps
# (from Ninja's log, summed by kind) and the slowest tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default sanitize)
echo "$(nproc) cores; $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"

# phase <name> <command...>: runs the command, prints "name: wall s (cpu s)"
phase() {
  local name=$1
  shift
  local TIMEFORMAT='%R %U %S'
  local t
  t=$({ time "$@" >"$work/$name.log" 2>&1; } 2>&1) || {
    tail -30 "$work/$name.log"
    exit 1
  }
  read -r wall user sys <<<"$t"
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" \
    'BEGIN { printf "  %-10s %6.1f s wall, %6.1f s processor (%.1f user, %.1f system)\n", n, w, u + s, u, s }'
  echo "$wall" >"$work/$name.wall"
}

for preset in "${presets[@]}"; do
  dir="$work/$preset"
  echo "$preset:"
  phase configure cmake --preset "$preset" -S "$root" -B "$dir"
  phase build cmake --build "$dir" -j 3           # the build preset's jobs
  phase test ctest --test-dir "$dir" -j 4 --timeout 300   # the test preset's
  awk '{ s += $1 } END { printf "  %-10s %6.1f s wall\n", "in all", s }' "$work"/configure.wall "$work"/build.wall "$work"/test.wall
  # Build steps by kind: members, test programs, the rest (times in the log are ms).
  awk -F'\t' 'NR > 1 {
      t = ($2 - $1) / 1000
      kind = $4 ~ /_test(\.dir|$)|tests\// ? "test programs" : $4 ~ /bin\/[a-z_]+[0-9]*$|\.cpp\.o$/ ? "members and libraries" : "other"
      sum[kind] += t; n[kind]++ }
    END { for (k in sum) printf "  build steps, %-22s %4d steps, %7.1f s summed\n", k ":", n[k], sum[k] }' "$dir/.ninja_log"
  echo "  slowest tests:"
  grep -E '^ *[0-9]+/[0-9]+ Test' "$work/test.log" | awk '{ for (i = 1; i <= NF; i++) if ($i == "sec") print $(i - 1), $4 }' |
    sort -rg | head -5 | awk '{ printf "    %6.2f s  %s\n", $1, $2 }'
done
