#!/usr/bin/env bash
# ./run --compare on families with a known grouping: compare_check.sh <source dir> <build dir>
set -euo pipefail
root=$1
export COURSEWORK_BUILD=$2
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
cd "$here"
fail() { echo "compare check: $*" >&2; exit 1; }

# fibrec06 and fibrec10 share their prompt, and 47 is refused by all ten.
got=$(printf '47\n' | "$root/run" --compare fibrec)
want=$(printf '%s\n' "== fibrec06 fibrec10" "Enter the number of terms (3 to 40): 47" "(exit status 1)")
[[ "$got" == *"$want"* ]] || fail "fibrec06 and fibrec10 are not one group:"$'\n'"$got"
[[ "$got" == *"== fibrec01"$'\n'"Enter the number of terms (3 to 40):"$'\n'"47"$'\n'"(exit status 1)"* ]] ||
  fail "fibrec01's session is not shown as a transcript:"$'\n'"$got"
[ "$(printf '%s\n' "$got" | tail -n 1)" = "10 members, 9 different sessions" ] || fail "summary: $(printf '%s\n' "$got" | tail -n 1)"

# Every member works on its own copy of this directory's files: all see t3o.txt, and
# what one writes (farmprice writes output.txt, reads item.txt) reaches neither this
# directory nor another member.
printf '3\nfarm apple 12.5\nshop pear 20\nfarm fig 7\n' >t3o.txt
got=$(printf '' | "$root/run" --compare farmprice)
[ "$(printf '%s\n' "$got" | tail -n 1)" = "15 members, 14 different sessions" ] || fail "farmprice:"$'\n'"$got"
[ "$(ls)" = "t3o.txt" ] || fail "files left in the directory: $(ls | tr '\n' ' ')"
echo "compare check passed"
