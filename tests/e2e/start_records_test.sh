#!/usr/bin/env bash
# Records in every kind of start, through the real game: a game started with --warp 2 --skill hard
# that the soldier loses standing still, and one started with --level at easy that reaches the exit,
# each keep their run in the records file; the exit's fastest time keeps its demo, which replays to
# the same run. No line says the records are not kept.
# Usage: start_records_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"
records="$XDG_DATA_HOME/rozizod/records.cfg"

# Plays one start until its run line, checks the records it kept and replays the record's demo.
# Args: the run line's start, the records line's start, the record demo's name (- for none), run or
# stand, the game's options.
play_start() {
  local run=$1 line=$2 demo=$3 hold=$4
  shift 4
  start_game "$@"
  [ "$hold" = run ] && xdotool keydown --window "$window" w
  # Death standing still comes after some 45 s of game time, which a loaded machine stretches many
  # times over: up to nine minutes.
  for _ in $(seq 5400); do grep -q "^$run" "$out/log" && break; sleep 0.1; done
  [ "$hold" = run ] && xdotool keyup --window "$window" w
  grep -q "^$run" "$out/log" || fail "no line '$run' for $*"
  close_and_expect_clean_exit
  grep -q "records are not kept" "$out/log" && fail "$*: the records were not kept"
  grep -q "^$line" "$records" || fail "$records lacks a line '$line...'"
  [ "$demo" = - ] && return 0
  demo="$XDG_DATA_HOME/rozizod/records/$demo"
  [ -s "$demo" ] || fail "$*: no record demo $demo"
  # It starts at the custom level (4) at once, the run to watch from the first pass after that.
  [ "$(demo_start "$demo" | cut -d' ' -f1,2)" = "4 1" ] || fail "$*: the demo starts as $(demo_start "$demo")"
  local played
  played=$(grep "^$run" "$out/log")
  (cd "$data" && SDL_AUDIODRIVER=dummy timeout 120 "$game" --timedemo "$demo" --nosound) >"$out/replay" 2>&1 ||
    { cat "$out/replay"; fail "$*: the record's demo did not replay"; }
  grep -qxF "$played" "$out/replay" || { cat "$out/replay"; fail "$*: the replay's run is not '$played'"; }
}

play_start "level 2 (hard) lost after " "level2 hard 0 - 0 0 1" - stand --warp 2 --skill hard
level="$out/room.txt"
write_room "$level"
hash=$(fnv1a "$level")
play_start "level room\.txt (easy) completed in " "#custom $hash easy 0 [0-9]* 0 1 0" "$hash-easy-fastest.dem" run --level "$level" --skill easy
echo "PASS"
