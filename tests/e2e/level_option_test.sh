#!/usr/bin/env bash
# Starting a level at once from the command line, with the real game under X: --level plays a
# standalone level file named from the start folder at the normal difficulty, and F2 then goes to
# the menu; --warp with --skill plays a shipped level at that difficulty; --warp to a damaged level
# stays in the menu and says why, as its menu button does. A custom level finished from the command
# line keeps its record under the hash of its file, with its demo, as one played from MY LEVELS.
# Usage: level_option_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

count_lines() { grep -cxF "$1" "$out/log"; }
start_game() { (cd "$out/start" && SDL_AUDIODRIVER=dummy exec "$game" --data "$1" "${@:2}") >"$out/log" 2>&1 & pid=$!; }

mkdir -p "$out/start"
cp "$data/levels/tutorial.txt" "$out/start/mine.txt"

# A standalone level named relative to the start folder: its music, the normal buttons, no menu first.
start_game "$data" --level mine.txt
find_window
expect_line "loading.. sounds/level2music.wav..ok"
expect_line "loading.. images/normalPress.bmp..ok"
[ "$(count_lines "loading.. sounds/titlemusic.wav..ok")" = 1 ] || fail "the menu's music played more than once"
sleep 1
shot level
not_blank level
xdotool key --window "$window" F2
for _ in $(seq 30); do [ "$(count_lines "loading.. sounds/titlemusic.wav..ok")" = 2 ] && break; sleep 0.1; done
[ "$(count_lines "loading.. sounds/titlemusic.wav..ok")" = 2 ] || fail "F2 did not go to the menu"
sleep 1
shot menu
[ "$(compare -metric AE "$out/level.png" "$out/menu.png" null: 2>&1)" != "0" ] || fail "the level looked like the menu"
close_and_expect_clean_exit

# A shipped level at a chosen difficulty; the settings file keeps the difficulty it had (none).
start_game "$data" --warp 2 --skill hard
find_window
expect_line "loading.. sounds/level2music.wav..ok"
expect_line "loading.. images/hardPress.bmp..ok"
grep -qF "level1music.wav" "$out/log" && fail "--warp 2 played level 1"
close_and_expect_clean_exit
[ ! -e "$XDG_CONFIG_HOME/rozizod/settings.cfg" ] || fail "--skill was written to the settings"

write_room "$out/start/room.txt"
start_game "$data" --level room.txt --skill hard
find_window
expect_line "loading.. sounds/level1music.wav..ok"
xdotool keydown --window "$window" w
for _ in $(seq 100); do grep -q "^level room\.txt (hard) completed in " "$out/log" && break; sleep 0.1; done
xdotool keyup --window "$window" w
grep -q "^level room\.txt (hard) completed in " "$out/log" || fail "the room's exit was not reached"
ticks=$(sed -n 's/^level room\.txt (hard) completed in .* (\([0-9]*\) ticks).*/\1/p' "$out/log")
records="$XDG_DATA_HOME/rozizod/records.cfg"
for _ in $(seq 30); do [ -e "$records" ] && break; sleep 0.1; done
hash=$(fnv1a "$out/start/room.txt")
grep -qxF "#custom $hash hard 0 $ticks 0 1 0" "$records" || fail "no record of the room: $(cat "$records")"
[ -s "$XDG_DATA_HOME/rozizod/records/$hash-hard-fastest.dem" ] || fail "a game started with --level saved no record demo"
close_and_expect_clean_exit

# A damaged shipped level: the menu stays and names the file.
mkdir -p "$out/damaged"
for entry in "$data"/*; do ln -s "$entry" "$out/damaged/"; done
rm "$out/damaged/level2.txt"
echo "not a level" >"$out/damaged/level2.txt"
start_game "$out/damaged" --warp 2
find_window
expect_line "LEVEL 2 CANNOT START: level2.txt IS DAMAGED"
sleep 1
grep -qF "level2music.wav" "$out/log" && fail "the damaged level 2 started"
close_and_expect_clean_exit
echo "PASS"
