#!/usr/bin/env bash
# The real game under X, driven with xdotool like a player: the menu shows (with its music
# playing into the disk audio driver), buttons highlight under the pointer, a difficulty click
# swaps the pictures, the help screen opens and closes (on a click and on Escape), our buttons light
# without reading a file, none stays lit after BACK, level 1 starts, closing the window ends the
# program with status 0, and so does a click on QUIT.
# Usage: menu_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

count_lines() { grep -cxF "$1" "$out/log"; }

(cd "$data" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" SDL_DISKAUDIODELAY=5 exec "$game") \
  >"$out/log" 2>&1 &
pid=$!
find_window
expect_line "loading.. sounds/titlemusic.wav..ok"
point_at 60 650
sleep 1

shot menu
not_blank menu

point_at 460 270
expect_line "loading.. images/level1Press.bmp..ok"
shot hover
differs menu hover || fail "hovering level 1 changed nothing on screen"
point_at 462 272
[ "$(count_lines "loading.. images/level1Press.bmp..ok")" = 1 ] || fail "moving within the button reloaded it"

click_at 345 375
expect_line "loading.. images/level1Norm.bmp..ok"
expect_line "loading.. images/easyPress.bmp..ok"
expect_line "loading.. images/normalNorm.bmp..ok"
click_at 345 375
[ "$(count_lines "loading.. images/easyPress.bmp..ok")" = 1 ] || fail "clicking the chosen difficulty reloaded it"

click_at 463 140
expect_line "loading.. images/helpPress.bmp..ok"
shot help
differs hover help || fail "the help screen did not show"
click_at 60 650
shot closed
differs help closed || fail "the help screen did not close"

# The buttons we added light from pictures read at start-up: hovering them reads no file.
pictures_read() { grep -c '^loading\.\. images/' "$out/log"; }
read_before=$(pictures_read)
for spot in "288 140" "288 235" "638 235" "638 140"; do point_at $spot; done
shot quit_lit
differs closed quit_lit || fail "hovering QUIT lit nothing"
point_at 60 650
[ "$(pictures_read)" = "$read_before" ] || fail "hovering OPTIONS, RECORDS, MY LEVELS or QUIT read a picture"

# OPTIONS, then BACK with the pointer resting there: the menu shows as before, OPTIONS not lit.
point_at 288 140
click_at 288 140
expect_line "loading.. images/optionsscreen.bmp..ok"
click_at 560 65
shot back
differs closed back && fail "a button stays lit after BACK from OPTIONS"

# Escape closes the help screen as it closes the others.
click_at 463 140
point_at 60 650
xdotool key --window "$window" Escape
sleep 0.4
shot escaped
differs closed escaped && fail "Escape did not close the help screen"

click_at 460 270
expect_line "loading.. sounds/level1music.wav..ok"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended in level 1"
shot level
differs closed level || fail "level 1 shows the menu still"

[ -s "$out/audio.raw" ] || fail "no audio reached the disk driver"
nonzero=$(tail -c 1000000 "$out/audio.raw" | tr -d '\000' | wc -c)
[ "$nonzero" -gt 1000 ] || fail "the audio written is silence"

close_and_expect_clean_exit

# QUIT ends the game as closing the window does.
start_game
click_at 638 140
wait_for_game_end 10 "a click on QUIT"
[ "$status" -eq 0 ] || fail "exit status $status after QUIT"
echo "PASS: menu shown with music, buttons highlight and click, help opens and closes (Escape too), no button" \
     "stays lit after BACK, level 1 starts, clean close; QUIT ends the game"
