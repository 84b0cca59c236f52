#!/usr/bin/env bash
# Escape, F2 and Alt+F4 pressed during a replay end it at once with status 0 and the summary of the
# passes played, marked as stopped; --timedemo prints its timing line for them. The keys are read
# from the live input and never reach the game: F2 would take it back to the menu and Alt+F4 end
# it, yet the summary still shows the level running.
# Usage: replay_stop_test.sh GAME_BINARY DATA_DIR LEVEL1_DEMO
set -u
game=$1 data=$2 demo=$3
. "$(dirname "$0")/lib.sh"
touch "$out/log"

# The pass count of the header: after the magic, the format version, the length L of the game
# version text and the text itself, the window size and the seed (little-endian, as is the host),
# and from version 2 on the count N of key bindings and their N key codes.
format=$(od -An -tu2 -j4 -N2 "$demo" | tr -d ' ')
version_length=$(od -An -tu1 -j6 -N1 "$demo" | tr -d ' ')
counts_at=$((15 + version_length))
if [ "$format" -ge 2 ]; then
  bindings=$(od -An -tu1 -j"$counts_at" -N1 "$demo" | tr -d ' ')
  counts_at=$((counts_at + 1 + 2 * bindings))
fi
total=$(od -An -tu4 -j"$counts_at" -N4 "$demo" | tr -d ' ')

while read -r key mode; do
  (cd "$data" && SDL_AUDIODRIVER=dummy exec "$game" "--$mode" "$demo") </dev/null >"$out/log" 2>&1 &
  pid=$!
  find_window
  for _ in $(seq 600); do
    grep -qxF "loading.. sounds/level1music.wav..ok" "$out/log" && break
    sleep 0.1
  done
  grep -qxF "loading.. sounds/level1music.wav..ok" "$out/log" || fail "$key, $mode: the replay never reached level 1"
  sleep 1
  xdotool mousemove --window "$window" 450 350
  xdotool key "$key"
  wait_for_game_end 5 "$key"
  [ "$status" -eq 0 ] || fail "$key, $mode: status $status"
  summary=$(grep "^demo $demo: " "$out/log") || fail "$key, $mode: no summary line"
  echo "$key, $mode: $summary"
  case "$summary" in
    "demo $demo: "*" passes, level 1, mode running, "*", stopped by the player") ;;
    *) fail "$key, $mode: not a summary of level 1 running, stopped by the player" ;;
  esac
  passes=${summary#"demo $demo: "}
  passes=${passes%% *}
  [ "$passes" -gt 0 ] && [ "$passes" -lt "$total" ] || fail "$key, $mode: $passes passes of $total"
  if [ "$mode" = timedemo ]; then
    grep -q "^timedemo $demo: $passes passes in " "$out/log" || fail "$key, $mode: no timing line for $passes passes"
  fi
done <<'CASES'
Escape playdemo
F2 playdemo
alt+F4 playdemo
Escape timedemo
CASES

echo "PASS: Escape, F2 and Alt+F4 stop a replay with the summary of the passes played"
