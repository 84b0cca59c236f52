#!/usr/bin/env bash
# The player's settings through the real game, driven with xdotool: HARD chosen in the menu is
# written to settings.cfg in XDG_CONFIG_HOME and lit when the game starts again; --config names
# another file; a replay of a shipped demo reads and writes no settings (a file whose reading
# would log a line stays byte for byte) and plays to its end.
# Usage: settings_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY DEMO
set -u
game=$1 data=$2 closewindow=$3 demo=$4
. "$(dirname "$0")/lib.sh"

settings="$XDG_CONFIG_HOME/rozizod/settings.cfg"
# Screenshot of the difficulty buttons alone into "$out/NAME.png".
buttons_shot() {
  xdotool mousemove --window "$window" 60 50; sleep 0.5
  shot whole
  convert "$out/whole.png" -crop 360x80+285+285 +repage "$out/$1.png"
}

start_game
grep -qxF "loading.. images/normalPress.bmp..ok" "$out/log" || fail "a first start does not light NORMAL"
[ ! -e "$settings" ] || fail "a start alone wrote $settings"
buttons_shot normal
click_at 585 375
expect_line "loading.. images/hardPress.bmp..ok"
expect_in_file "$settings" "difficulty = hard"
buttons_shot hard
close_and_expect_clean_exit
head -n 1 "$settings" | grep -q "^# Rozizod settings" || fail "the file does not start with its header"
grep -q "^settings " "$out/log" && fail "saving logged a problem"

start_game
expect_line "loading.. images/hardPress.bmp..ok"
grep -qxF "loading.. images/normalPress.bmp..ok" "$out/log" && fail "the second start lit NORMAL"
buttons_shot again
[ "$(compare -metric AE "$out/hard.png" "$out/again.png" null: 2>&1)" = 0 ] || fail "HARD is not lit as it was"
[ "$(compare -metric AE "$out/normal.png" "$out/again.png" null: 2>&1)" != 0 ] || fail "the buttons look as at first"
close_and_expect_clean_exit

# --config: another file, named relative to the folder the program starts in.
(cd "$out" && SDL_AUDIODRIVER=dummy exec "$game" --data "$data" --config mine.cfg) >"$out/log" 2>&1 &
pid=$!
find_window
expect_line "loading.. sounds/titlemusic.wav..ok"
click_at 345 375
expect_in_file "$out/mine.cfg" "difficulty = easy"
expect_in_file "$settings" "difficulty = hard"
close_and_expect_clean_exit

# A replay: the settings say hard, and a line that reading would log is there; nothing may change.
echo "music_volume = loud" >>"$settings"
cp "$settings" "$out/before.cfg"
ls -la --time-style=full-iso "$(dirname "$settings")" >"$out/before.list"
name=$(basename "$demo")
cp "$demo" "$out/$name"
(cd "$data" && SDL_AUDIODRIVER=dummy timeout 240 "$game" --playdemo "$out/$name") >"$out/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "--playdemo ended with status $status"
grep -q "^settings " "$out/log" && fail "the replay read the settings"
grep -q "^demo $out/$name: .*, mode gameover, " "$out/log" || fail "the replay did not reach its end"
cmp -s "$settings" "$out/before.cfg" || fail "the replay changed $settings"
ls -la --time-style=full-iso "$(dirname "$settings")" | cmp -s - "$out/before.list" ||
  fail "the replay changed the folder"

echo "PASS: HARD is kept in settings.cfg and lit at the next start, --config uses its file," \
     "a replay touches no settings"
