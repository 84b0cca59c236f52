#!/usr/bin/env bash
# `rozizod --check-level` through the real binary, over broken copies of the tutorial: each row
# gives the copy's damage, the exit status and the whole output. A file read only in part has a
# problem naming the record and is never called finishable; each problem is printed once.
# Usage: check_level_test.sh GAME_BINARY DATA_DIR
set -u
game=$1 data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

tutorial="$data/levels/tutorial.txt"
# The tutorial with line N replaced by TEXT.
replaced() { sed "$1s/.*/$2/" "$tutorial"; }
replaced 14 '26 -1000 0 1000 0 0 0 ninety 0' >"$out/token.txt"
replaced 14 '26 -1000 0 1000 0 0 0 99999999999 0' >"$out/huge.txt"
{ cat "$tutorial"; printf '2 700 0'; } >"$out/cut.txt"
{ cat "$tutorial"; echo '1 0 150 0 -300 300 100 0 0'; } >"$out/negative.txt"
{ cat "$tutorial"; echo '99 0 0 0 0 0 0 0 0'; } >"$out/code.txt"
mkdir "$out/folder.txt"

range="is outside -2147483648 to 2147483647"
# file | status | output lines, separated by ";;"
rows=(
  "token.txt|1|record 14: the angle 'ninety' is not an integer; reading stops there, and the check covers only records 1 to 13;;1 problem"
  "huge.txt|1|record 14: the angle '99999999999' $range; reading stops there, and the check covers only records 1 to 13;;1 problem"
  "cut.txt|1|record 21: cut short after 3 of its 9 numbers; reading stops there, and the check covers only records 1 to 20;;1 problem"
  "negative.txt|1|record 21 is a wall of size -300 x 300 x 100, not above zero in every axis;;1 problem"
  "code.txt|1|record 21: code 99 builds nothing (the codes are 1 to 8 and 20 to 29);;1 problem"
  "none.txt|2|cannot be opened: no such file (No such file or directory)"
  "folder.txt|2|cannot be opened: a folder, not a file (Is a directory)"
)

failed=0
for row in "${rows[@]}"; do
  IFS='|' read -r file status lines <<<"$row"
  expected=$(echo "${lines//;;/$'\n'}" | sed "s|^|$out/$file: |")
  (exec timeout 60 "$game" --check-level "$out/$file") >"$out/stdout" 2>"$out/stderr"
  got=$?
  if [ "$got" != "$status" ] || [ "$(cat "$out/stdout")" != "$expected" ] || [ -s "$out/stderr" ]; then
    echo "FAIL: --check-level $file"
    echo "  expected status $status and:"; echo "$expected" | sed 's/^/    /'
    echo "  got status $got and:"; sed 's/^/    /' "$out/stdout" "$out/stderr"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "PASS: ${#rows[@]} broken levels, each problem once with its status"
exit "$failed"
