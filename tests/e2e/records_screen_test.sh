#!/usr/bin/env bash
# The records screen through the real game, driven with xdotool: RECORDS shows the table with the
# saved runs in yellow; a click on a saved best score replays its demo in the window, from the
# assets already loaded, and ends back on the records screen; F2 ends a long replay early, back
# there too; a damaged demo is one log line and the screen stays; Escape returns to the menu. No
# player file is written by any of it.
# Usage: records_screen_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY SHIPPED_DEMOS_DIR
set -u
game=$1 data=$2 closewindow=$3 demos=$4
. "$(dirname "$0")/lib.sh"

records="$XDG_DATA_HOME/rozizod"
# Waits up to SECONDS for a log line matching the extended regular expression.
expect_match() {
  for _ in $(seq $(($1 * 10))); do
    grep -qE "$2" "$out/log" && return 0
    sleep 0.1
  done
  fail "no log line matching: $2"
}
# The pixels of "$out/NAME.png" in the box W x H whose top-left is the game's (x, y), that are
# the font's yellow.
yellow_pixels() {
  convert "$out/$1.png" -crop "$4x$5+$2+$((700 - $3))" +repage -fx '(r > 0.7 && g > 0.7 && b < 0.35) ? 1 : 0' \
    -format '%[fx:round(mean * w * h)]' info:
}

# A short demo of the menu, ended with Alt+F4, to stand as a record's run.
start_game --record "$out/short.dem"
sleep 1
xdotool key alt+F4
wait_for_game_end 10 "Alt+F4"
mkdir -p "$records/records"
cp "$out/short.dem" "$records/records/level1-normal-score.dem"
cp "$demos/level1.dem" "$records/records/level1-normal-fastest.dem"
printf 'not a demo' >"$records/records/bonus-normal-score.dem"
cat >"$records/records.cfg" <<'TABLE'
level1 normal 50 900 1 1 0
bonus normal 10 - 0 0 1
TABLE
cp "$records/records.cfg" "$out/records.before"

# Each figure's text line: the game's (x, y) of its left end and bottom, 18 high. Level 1 at
# normal is the second row of the first panel, the bonus level at normal that of the third.
score_x=290 time_x=420 kills_x=550 level1_y=508 bonus_y=176
start_game
click_at 288 235
expect_line "loading.. images/recordsscreen.bmp..ok"
point_at "$((score_x + 40))" $((level1_y + 8))
sleep 0.5
shot records
[ "$(yellow_pixels records $score_x $((level1_y + 20)) 80 22)" -gt 20 ] || fail "level 1's saved score is not marked"
[ "$(yellow_pixels records $time_x $((level1_y + 20)) 80 22)" -gt 20 ] || fail "level 1's saved time is not marked"
[ "$(yellow_pixels records $kills_x $((level1_y + 20)) 80 22)" -eq 0 ] || fail "a figure without a run is marked"
[ "$(yellow_pixels records $time_x $((bonus_y + 20)) 80 22)" -eq 0 ] || fail "the bonus level's missing time is marked"

# The short run plays to its end and the records screen is back.
xdotool click 1
expect_match 20 "^demo $records/records/level1-normal-score.dem: [0-9]+ passes, level 1, mode exit, score 0, health 100$"
[ "$(grep -cxF "Loading assets" "$out/log")" = 1 ] || fail "watching a record loaded the assets again"
[ "$(grep -c '^loading\.\.\. models/' "$out/log")" = 14 ] || fail "watching a record read a model again"
sleep 0.5
shot after_replay
differs records after_replay && fail "the records screen is not back after the replay"

# The long run is ended early by F2 once its level plays.
click_at "$((time_x + 40))" $((level1_y + 8))
expect_match 20 "^loading\.\. sounds/level1music\.wav\.\.ok$"
sleep 1
xdotool key F2
expect_match 5 "^demo $records/records/level1-normal-fastest.dem: [0-9]+ passes, level 1, mode running, .*, stopped by the player$"
sleep 0.5
point_at "$((score_x + 40))" $((level1_y + 8))
shot after_stop
differs records after_stop && fail "the records screen is not back after F2"

# A damaged demo: its reason in the log, and the screen stays.
click_at "$((score_x + 40))" $((bonus_y + 8))
expect_line "demo $records/records/bonus-normal-score.dem: not a demo file (no RZDM mark at its start)"
point_at "$((score_x + 40))" $((level1_y + 8))
shot after_damaged
differs records after_damaged && fail "the records screen changed after a damaged demo"

xdotool key Escape; sleep 0.5
shot menu
differs records menu || fail "Escape leaves the records screen up"
cmp -s "$out/records.before" "$records/records.cfg" || fail "the replays changed records.cfg"
[ ! -e "$XDG_CONFIG_HOME/rozizod/settings.cfg" ] || fail "the replays wrote the settings"
grep -q "^level [0-9]" "$out/log" && fail "a replay counted as a run: $(grep '^level [0-9]' "$out/log")"
close_and_expect_clean_exit
echo "PASS"
