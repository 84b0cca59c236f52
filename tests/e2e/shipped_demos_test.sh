#!/usr/bin/env bash
# Every shipped demo replayed through the real binary with --timedemo: it must never go out of
# step and must reach its level's exit alive. A level-1 demo ends with level 2 started; a level-2
# or bonus demo ends on the statistics screen (game over with the level completed). With
# FRAME_RATES (e.g. "60 max") each demo is replayed once per rate with --fps, drawing frames
# between the ticks: the recorded checksums and the end must come out the same.
# Usage: [FRAME_RATES=...] shipped_demos_test.sh GAME_BINARY DATA_DIR DEMO_FILE...
set -u
game=$1 data=$2
shift 2
rates=${FRAME_RATES:-default}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

failures=0
count=0
for demo in "$@"; do
  count=$((count + 1))
  name=$(basename "$demo" .dem)
  case "$name" in
    level1*) expected="level 2, mode running" ;;
    level2*) expected="level 2, mode gameover" ;;
    bonus*) expected="level 3, mode gameover" ;;
    *) echo "FAIL: $name: no expectation for this demo name"; failures=$((failures + 1)); continue ;;
  esac
  for rate in $rates; do
    fps=()
    [ "$rate" = default ] || fps=(--fps "$rate")
    label="$name ($rate)"
    (cd "$data" && SDL_AUDIODRIVER=dummy timeout 1100 "$game" --timedemo "$demo" "${fps[@]}") >"$out/log" 2>&1
    status=$?
    summary=$(grep "^demo $demo: " "$out/log")
    timing=$(grep "^timedemo $demo: " "$out/log")
    frames=$(grep "^frames $demo: " "$out/log")
    echo "$label: $summary"
    echo "$label: $timing"
    echo "$label: $frames"
    if [ "$status" -ne 0 ]; then
      grep "out of step" "$out/log"
      echo "FAIL: $label: status $status"; failures=$((failures + 1)); continue
    fi
    case "$summary" in
      *", $expected, "*) ;;
      *) echo "FAIL: $label: expected '$expected'"; failures=$((failures + 1)); continue ;;
    esac
    health=${summary##*, health }
    [ "$health" -gt 0 ] || { echo "FAIL: $label: health $health"; failures=$((failures + 1)); }
    [ -n "$timing" ] || { echo "FAIL: $label: no timedemo line"; failures=$((failures + 1)); }
    [ -n "$frames" ] || { echo "FAIL: $label: no frames line"; failures=$((failures + 1)); }
    # Every rate ends where the first did.
    [ -z "${first:-}" ] && first=$summary
    [ "$summary" = "$first" ] || { echo "FAIL: $label: ended otherwise than the first replay"; failures=$((failures + 1)); }
  done
  first=
done
[ "$count" -gt 0 ] || { echo "FAIL: no demo given"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "PASS: $count shipped demos replay to their level's exit"
