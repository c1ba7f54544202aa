# What the benchmarks share, sourced by each: $root (the tree), $build (COURSEWORK_BUILD,
# else build/) with the launcher and klargest07 built, $work (a temporary directory
# removed at the end), and klargest07_samples.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${COURSEWORK_BUILD:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/run" --names >/dev/null  # configures the build and builds the launcher if needed
cmake --build "$build" --target klargest07 >/dev/null

# klargest07_samples DIR PREFIX: the input of each of klargest07's samples in a file of
# its own, DIR/PREFIX1, DIR/PREFIX2, ... ("@@ only" keeps a sample for other members).
klargest07_samples() {
  mkdir -p "$1"
  awk -v dir="$1" -v prefix="$2" -v member=klargest07 '
    /^@@ sample / { n++; file = dir "/" prefix n; printf "" > file; next }
    /^@@ only / { if (index(" " $0 " ", " " member " ") == 0) system("rm -f " dir "/" prefix n); file = ""; next }
    /^@@/ { file = ""; next }
    file != "" { print >> file }' "$root/labtest1/klargest_position/samples.txt"
}
