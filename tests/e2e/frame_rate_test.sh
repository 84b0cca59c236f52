#!/usr/bin/env bash
# A shipped demo replayed with --playdemo at a rate that is not a multiple of the 30 ticks a
# second: it ends where it always does (no tick went otherwise), and its frame summary line gives
# about that rate: never more than 5% above it (whole frames a tick gave 60 for 45), and no more
# than 10% below, which a machine busy with other programs may cost in frames whose moment went by
# (the pacing itself is tested without a clock in the unit tests).
# Usage: frame_rate_test.sh GAME_BINARY DATA_DIR DEMO_FILE RATE
set -u
game=$1 data=$2 demo=$3 rate=$4
. "$(dirname "$0")/lib.sh"

(cd "$data" && SDL_AUDIODRIVER=dummy timeout 300 "$game" --playdemo "$demo" --fps "$rate") >"$out/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "--playdemo --fps $rate ended with status $status"
summary=$(grep "^demo $demo: " "$out/log") || fail "no summary line"
case "$summary" in
  *", level 3, mode gameover, "*) ;;
  *) fail "the replay did not end on the bonus level's statistics: $summary" ;;
esac
frames=$(grep "^frames $demo: " "$out/log") || fail "no frame summary line"
echo "$frames"
per_second=$(echo "$frames" | sed -n 's/.* frames, \([0-9.]*\) frames\/s;.*/\1/p')
[ -n "$per_second" ] || fail "no frames a second in '$frames'"
awk -v got="$per_second" -v want="$rate" 'BEGIN { exit !(got >= want * 0.9 && got <= want * 1.05) }' ||
  fail "$per_second frames a second, not within 10% below or 5% above $rate"
echo "PASS: $per_second frames a second at --fps $rate"
