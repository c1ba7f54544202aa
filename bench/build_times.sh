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
  echo "$wall $user $sys" >"$work/$name.times"
}

for preset in "${presets[@]}"; do
  dir="$work/$preset"
  echo "$preset:"
  phase configure cmake --preset "$preset" -S "$root" -B "$dir"
  phase build cmake --build "$dir" -j 3           # the build preset's jobs
  phase test ctest --test-dir "$dir" -j 4 --timeout 300   # the test preset's
  awk '{ s += $1 } END { printf "  %-10s %6.1f s wall\n", "in all", s }' "$work"/configure.wall "$work"/build.wall "$work"/test.wall
  # Build steps by kind, from Ninja's log (its times are milliseconds of wall time, which
  # overlap when jobs share the cores): each kind's share of the summed step times, and
  # the build's processor time split by those shares.
  read -r _ user sys <<<"$(cat "$work/build.times")"
  awk -F'\t' -v cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" 'NR > 1 {
      t = ($2 - $1) / 1000; o = $4
      if (o ~ /\.gch$/) kind = "precompiled headers"
      else if (o ~ /_test\.dir\/|^tests\//) kind = o ~ /\.o$/ ? "test programs: compile" : "test programs: link"
      else if (o ~ /^launcher\/|^bin\/coursework$/) kind = "launcher"
      else if (o ~ /^(harness|runtime)\//) kind = "runtime and harness"
      else if (o ~ /\.o$/) kind = "members: compile"
      else if (o ~ /^bin\//) kind = "members: link"
      else kind = "other"
      sum[kind] += t; n[kind]++; all += t }
    END { for (k in sum) printf "  %-24s %4d steps, %5.1f%% of step time, about %5.1f s processor\n", k ":", n[k], 100 * sum[k] / all, cpu * sum[k] / all }' "$dir/.ninja_log" | sort -t, -k2 -rn
  # Test time by kind: the dialogue tests' shards, the sweep, the launcher's and the rest.
  grep -E '^ *[0-9]+/[0-9]+ Test' "$work/test.log" | awk '{ for (i = 1; i <= NF; i++) if ($i == "sec") {
      kind = $4 ~ /^sweep\./ ? "the sweep" : $4 ~ /^(launcher|install)/ ? "launcher and installing" : "dialogue tests"
      sum[kind] += $(i - 1); n[kind]++ } }
    END { for (k in sum) printf "  tests, %-24s %4d tests, %6.1f s summed\n", k ":", n[k], sum[k] }'
  echo "  slowest tests:"
  grep -E '^ *[0-9]+/[0-9]+ Test' "$work/test.log" | awk '{ for (i = 1; i <= NF; i++) if ($i == "sec") print $(i - 1), $4 }' |
    sort -rg | head -5 | awk '{ printf "    %6.2f s  %s\n", $1, $2 }'
done
