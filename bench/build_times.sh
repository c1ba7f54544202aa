#!/usr/bin/env bash
# Measures a clean build and a full test run of both presets, each in a fresh build
# directory of its own (the usual build/ and build-sanitize/ are left alone):
#   bash bench/build_times.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for preset in default sanitize; do
  dir="$work/$preset"
  start=$(date +%s)
  cmake --preset "$preset" -S "$root" -B "$dir" >/dev/null
  cmake --build "$dir" -j 3 >/dev/null
  built=$(date +%s)
  ctest --test-dir "$dir" -j 4 --timeout 300 >"$work/$preset.log" 2>&1 || { tail -20 "$work/$preset.log"; exit 1; }
  tested=$(date +%s)
  echo "$preset: configure and build $((built - start)) s, tests $((tested - built)) s, in all $((tested - start)) s"
done
