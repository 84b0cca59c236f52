#!/usr/bin/env bash
# The X server stops while the game plays (a session ends): the game must end by itself with
# status 1 and one line saying why, not linger without a window.
# Runs under own_display.sh, which names the server in OWN_DISPLAY_SERVER.
# Usage: display_loss_test.sh GAME_BINARY DATA_DIR DEMO_FILE
set -u
game=$1 data=$2 demo=$3
. "$(dirname "$0")/lib.sh"
[ -n "${OWN_DISPLAY_SERVER:-}" ] || fail "no server of its own to stop"

# A replay keeps the game busy drawing without anyone at the controls.
(cd "$data" && SDL_AUDIODRIVER=dummy exec "$game" --playdemo "$demo") >"$out/log" 2>&1 &
pid=$!
find_window
sleep 1
kill "$OWN_DISPLAY_SERVER"
wait_for_game_end 15 "the display went away"
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -qx "rozizod: the connection to the display was lost" "$out/log" || fail "no line saying the display was lost"
echo "PASS: the game ended with status 1 when its display went away"
