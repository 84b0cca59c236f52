#!/usr/bin/env bash
# Names on the MY LEVELS screen and the HUD through the real game: a 200-character name is cut
# inside its column, a UTF-8 name shows as its plain letters (the same pixels as the ASCII name of
# those letters), the log has both names whole, and the HUD shows the level's name in place of
# CUSTOM (the same for the UTF-8 name and its plain letters, another for the tutorial).
# Usage: my_levels_names_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

levels="$XDG_DATA_HOME/rozizod/levels"
mkdir -p "$levels"
long="$(printf 'x%.0s' $(seq 196)).txt"
utf8="Ünïcödé lëvel.txt"
for name in "Unicode level.txt" "a_room.txt" "$long" "$utf8"; do cp "$data/levels/tutorial.txt" "$levels/$name"; done
# The rows from the top, by the bytes of the names: Unicode level.txt, a_room.txt, tutorial.txt
# (from the game's data), the long name, the UTF-8 name. Rows 0 and 4 share their shading.
row_top() { echo $((700 - (540 - 32 * $1 + 14))); }
row_y() { echo $((540 - 32 * $1 + 6)); }
# Pixels of "$out/NAME.png" in the box WIDTHxHEIGHT+X+Y that are white text.
white_pixels() {
  convert "$out/$1.png" -crop "$2" +repage -fx '(r > 0.85 && g > 0.85 && b > 0.85) ? 1 : 0' \
    -format '%[fx:round(mean * w * h)]' info:
}
# The white text of the name column of row ROW of "$out/list.png", as "$out/NAME.png" (the panel's
# shading differs from row to row, the letters' cores do not).
name_mask() {
  convert "$out/list.png" -crop "352x16+48+$(row_top "$1")" +repage -fx '(r > 0.85 && g > 0.85 && b > 0.85) ? 1 : 0' \
    "$out/$2.png"
}
apart() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1; }
crop() { convert "$out/$1.png" -crop "$2" +repage "$out/$3.png"; }
open_my_levels() {
  local before
  before=$(grep -cxF "loading.. images/levelsscreen.bmp..ok" "$out/log")
  click_at 638 235
  for _ in $(seq 30); do
    [ "$(grep -cxF "loading.. images/levelsscreen.bmp..ok" "$out/log")" -gt "$before" ] && break
    sleep 0.1
  done
  point_at 450 680
  sleep 1
}
# Plays the level of row ROW, shoots the HUD's level well into "$out/NAME.png", goes back to the menu.
hud_of_row() {
  open_my_levels
  local loads
  loads=$(grep -c "^loading.. images/doomface.bmp..ok" "$out/log")
  click_at 300 "$(row_y "$1")"
  for _ in $(seq 50); do [ "$(grep -c "^loading.. images/doomface.bmp..ok" "$out/log")" -gt "$loads" ] && break; sleep 0.1; done
  sleep 1
  shot "$2-play"
  crop "$2-play" 142x33+510+620 "$2"
  xdotool key --window "$window" F2
  sleep 1
}

start_game
open_my_levels
shot list
expect_line "my levels: $utf8 shows as UNICODE LEVEL.TXT"
expect_line "my levels: $long shows as $(printf 'X%.0s' $(seq 37))..."
name_mask 0 plain
name_mask 4 accented
name_mask 1 other
letters=$(white_pixels plain 352x16+0+0)
[ "$letters" -gt 100 ] || fail "the row of Unicode level.txt shows no name"
# A few pixels at the letters' edges may fall either side of the threshold; another name differs
# in hundreds.
[ $(($(apart plain accented) * 20)) -lt "$letters" ] || fail "the UTF-8 name does not show as its plain letters"
[ $(($(apart plain other) * 4)) -gt "$letters" ] || fail "two names show alike"
[ "$(white_pixels list "332x16+64+$(row_top 3)")" -gt 100 ] || fail "the long name does not show"
spill=$(white_pixels list "464x16+396+$(row_top 3)")
[ "$spill" = 0 ] || fail "the long name runs over the CHECK column ($spill white pixels)"

hud_of_row 0 plain-hud
hud_of_row 4 accented-hud
hud_of_row 2 tutorial-hud
differs plain-hud accented-hud && fail "the HUD does not show the UTF-8 name as its plain letters"
differs plain-hud tutorial-hud || fail "the HUD shows the same for two levels"
close_and_expect_clean_exit
echo "PASS"
