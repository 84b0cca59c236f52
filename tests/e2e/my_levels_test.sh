#!/usr/bin/env bash
# The MY LEVELS screen through the real game, driven with xdotool: with HARD chosen, MY LEVELS lists
# the player's level files and the tutorial by name (a file the game cannot start among them);
# Escape closes it; a click on the file without a start leaves the screen for the menu, which says
# why; a click on a room plays it at hard, and finishing it keeps its record and the record's demo
# under the hash of the file; MY LEVELS then marks the room's time as a saved run, and a click on it
# replays the run to the same line. That demo holds the levels it played: it replays to the same end
# after another file is added to the folder, and after the room is renamed, changed and deleted.
# Usage: my_levels_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

levels="$XDG_DATA_HOME/rozizod/levels"
mkdir -p "$levels"
# A room whose exit touches the soldier as soon as it steps forward, and the same without a start.
write_room "$levels/room.txt"
grep -v '^21 ' "$levels/room.txt" >"$levels/nostart.txt"
echo "not a level file" >"$levels/notes.md"
count_lines() { grep -cxF "$1" "$out/log"; }
# The rows of the list, from the top: nostart.txt, room.txt, tutorial.txt.
row_y() { echo $((540 - 32 * $1 + 6)); }
open_my_levels() {
  local before
  before=$(count_lines "loading.. images/levelsscreen.bmp..ok")
  click_at 638 235
  for _ in $(seq 30); do
    [ "$(count_lines "loading.. images/levelsscreen.bmp..ok")" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "MY LEVELS did not open"
}

start_game
shot menu
click_at 585 375
open_my_levels
sleep 1
shot screen
not_blank screen
differs menu screen || fail "MY LEVELS looks like the menu"
xdotool key --window "$window" Escape
sleep 0.5
shot closed
differs screen closed || fail "Escape did not close MY LEVELS"

open_my_levels
click_at 300 "$(row_y 0)"
expect_line "Level file $levels/nostart.txt: has no start; it cannot be played"
sleep 1
grep -qF "level1music.wav" "$out/log" && fail "the level without a start started"

open_my_levels
click_at 300 "$(row_y 1)"
expect_line "loading.. sounds/level1music.wav..ok"
xdotool keydown --window "$window" w
for _ in $(seq 100); do grep -q "^level room\.txt (hard) completed in " "$out/log" && break; sleep 0.1; done
xdotool keyup --window "$window" w
grep -q "^level room\.txt (hard) completed in " "$out/log" || fail "the room's exit was not reached"
ticks=$(sed -n 's/^level room\.txt (hard) completed in .* (\([0-9]*\) ticks).*/\1/p' "$out/log")
hash=$(fnv1a "$levels/room.txt")
expect_in_file "$XDG_DATA_HOME/rozizod/records.cfg" "#custom $hash hard 0 $ticks 0 1 0"
expect_line "record demo $XDG_DATA_HOME/rozizod/records/$hash-hard-fastest.dem: saved"
[ -s "$XDG_DATA_HOME/rozizod/records/$hash-hard-fastest.dem" ] || fail "no record demo under the room's hash"

demo="$XDG_DATA_HOME/rozizod/records/$hash-hard-fastest.dem"
run_line=$(grep "^level room\.txt (hard) completed in " "$out/log")
# It starts at the menu and is watched from the room's start, some seconds of menu into the game.
read -r start_level watch_from passes <<<"$(demo_start "$demo")"
[ "$start_level" = 0 ] && [ "$watch_from" -gt 30 ] && [ "$watch_from" -lt "$passes" ] ||
  fail "the demo starts at level $start_level and is watched from pass $watch_from of $passes"
xdotool key --window "$window" F2
sleep 0.5
open_my_levels
sleep 1
click_at 780 "$(row_y 1)"
expect_line_start "demo $demo: "
[ "$(grep -cxF "$run_line" "$out/log")" = 2 ] || fail "watching the room's run from MY LEVELS did not replay '$run_line'"
close_and_expect_clean_exit

# The replay's run line and end line.
replay_end() {
  (cd "$data" && SDL_AUDIODRIVER=dummy timeout 120 "$game" --timedemo "$demo" --nosound) >"$out/replay" 2>&1 ||
    { cat "$out/replay"; fail "the record's demo did not replay ($1)"; }
  grep "^level room\.txt \|^demo $demo: " "$out/replay"
}
ending=$(replay_end "as recorded")
[ "$(echo "$ending" | head -1)" = "$run_line" ] || fail "the replay's run is '$ending', the record's '$run_line'"
write_room "$levels/another.txt"
echo "1 0 150 900 50 300 50 0 0" >>"$levels/another.txt"
[ "$(replay_end "another file added")" = "$ending" ] || fail "another file in the folder changed the replay"
mv "$levels/room.txt" "$levels/renamed.txt"
[ "$(replay_end "renamed")" = "$ending" ] || fail "renaming the room changed the replay"
echo "1 0 150 -900 50 300 50 0 0" >>"$levels/renamed.txt"
[ "$(replay_end "changed")" = "$ending" ] || fail "changing the room changed the replay"
rm "$levels/renamed.txt" "$levels/nostart.txt"
[ "$(replay_end "deleted")" = "$ending" ] || fail "deleting the levels changed the replay"
echo "PASS"
