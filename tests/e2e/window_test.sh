#!/usr/bin/env bash
# The real game binary under X: the window opens at 900 x 700 titled "Rozizod", the engine logs its
# start-up line, and closing the window ends the program with status 0.
# Usage: window_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

(cd "$data" && exec "$game") >"$out/log" 2>&1 &
pid=$!
find_window
geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = "900x700" ] || fail "window is $geometry, not 900x700"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended before it was closed"
import -window "$window" "$out/shot.png" 2>/dev/null || fail "no screenshot"

close_and_expect_clean_exit
grep -qx "Initializing VUDI engine v1.7..ok" "$out/log" || fail "no start-up line"
echo "PASS: window opened at 900x700 and closed cleanly"
