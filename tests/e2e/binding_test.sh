#!/usr/bin/env bash
# Key binding through the real game, driven with xdotool: on the options screen, RUN FORWARD
# waiting for its key, Alt+F4 quits and binds nothing (the next start still shows W there, and the
# settings file keeps key_run = w); a settings line that binds a key no action can have gets one log
# line and the action keeps its default, while a modifier alone is taken.
# Usage: binding_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

settings="$XDG_CONFIG_HOME/rozizod/settings.cfg"
# The options screen's key rows into "$out/NAME.png".
keys_shot() { shot whole; convert "$out/whole.png" -crop 400x340+460+150 +repage "$out/$1.png"; }
open_options() { click_at 288 140; expect_line "loading.. images/optionsscreen.bmp..ok"; point_at 450 20; }

start_game
open_options
keys_shot before
click_at 600 535
point_at 450 20
keys_shot waiting
differs before waiting || fail "RUN FORWARD does not wait for a key"
xdotool key alt+F4
wait_for_game_end 10 "Alt+F4"
[ "$status" -eq 0 ] || fail "exit status $status after Alt+F4"
grep -q "^key_run = " "$settings" 2>/dev/null && ! grep -qxF "key_run = w" "$settings" &&
  fail "Alt+F4 bound run: $(grep '^key_run' "$settings")"

start_game
open_options
keys_shot again
differs before again && fail "the key rows changed after Alt+F4"
close_and_expect_clean_exit

# Each line alone in the settings file: the log line it gets (none: the line is used) and the key
# the setting then has in the file the game writes.
while IFS='|' read -r line logged kept; do
  mkdir -p "$(dirname "$settings")"
  echo "$line" >"$settings"
  start_game
  if [ -n "$logged" ]; then
    expect_line "settings $settings: line 1: $logged"
  else
    grep -q "^settings " "$out/log" && fail "'$line' was logged"
  fi
  # A change of difficulty writes the file: the setting as the game holds it.
  click_at 585 375
  expect_in_file "$settings" "difficulty = hard"
  expect_in_file "$settings" "$kept"
  close_and_expect_clean_exit
done <<'TABLE'
key_pause = escape|key_pause 'escape' is not a key name that can be bound (see man rozizod or README.md); key_pause stays space|key_pause = space
key_menu = Escape|key_menu 'Escape' is not a key name that can be bound (see man rozizod or README.md); key_menu stays f2|key_menu = f2
key_run = left_alt||key_run = left_alt
TABLE

echo "PASS: Alt+F4 while a key is awaited quits and binds nothing, refused keys in the settings" \
     "file are logged and keep the default"
