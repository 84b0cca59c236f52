#!/usr/bin/env bash
# F12 through the real game, driven with xdotool: in the menu it saves one PNG of the window's size
# in XDG_DATA_HOME/rozizod/screenshots whose pixels are the X server's own picture of the window
# (the right way up); a press while the notice of the last one shows leaves that notice out of its
# picture; two presses in one second give a "-2" file; XDG_PICTURES_DIR takes them when
# it names a folder, in play and paused too; a folder that cannot be made logs one line and the game
# plays on; a recording with F12 pressed in it replays to the same end and a replay saves nothing.
# Usage: screenshot_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY DEMO
set -u
game=$1 data=$2 closewindow=$3 demo=$4
. "$(dirname "$0")/lib.sh"

shots="$XDG_DATA_HOME/rozizod/screenshots"
name_pattern='^rozizod-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.png$'

# Started as usual, with the pointer away from every button.
start_menu() {
  start_game "$@"
  # The pointer away from every button, so that nothing lights up between a press and a picture.
  xdotool mousemove --window "$window" 5 5
  sleep 1
}
press_f12() { xdotool key --window "$window" F12; }
# Waits up to 10 s for the log to hold COUNT lines about screenshots.
expect_screenshot_lines() {
  for _ in $(seq 100); do
    [ "$(grep -c '^screenshot' "$out/log")" -ge "$1" ] && break
    sleep 0.1
  done
  [ "$(grep -c '^screenshot' "$out/log")" -eq "$1" ] || fail "not $1 screenshot lines"
}
# The PNG files in FOLDER, one name a line, oldest first.
pngs_in() { ls -1tr "$1" 2>/dev/null | grep '\.png$'; }
# Fails unless FILE is a 900 x 700 PNG named as screenshots are.
check_png() {
  [[ "$(basename "$1")" =~ $name_pattern ]] || fail "$1 is not named rozizod-YYYYMMDD-HHMMSS.png"
  [ "$(identify -format '%m %w x %h' "$1" 2>/dev/null)" = "PNG 900 x 700" ] || fail "$1 is not a 900 x 700 PNG"
}
# The count of pixels that differ by more than a few steps of colour between two pictures, below
# the band along the top where the notice of the last screenshot shows.
differing() {
  convert "$1" -crop 900x640+0+60 +repage "$out/first-part.png"
  convert "$2" -crop 900x640+0+60 +repage "$out/second-part.png"
  compare -metric AE -fuzz 3% "$out/first-part.png" "$out/second-part.png" null: 2>&1
}

# The menu: one file, the window's own pixels.
start_menu
press_f12
expect_screenshot_lines 1
shot window
[ "$(pngs_in "$shots" | wc -l)" -eq 1 ] || fail "not exactly one PNG in $shots"
first="$shots/$(pngs_in "$shots")"
check_png "$first"
grep -qxF "screenshot $first: saved" "$out/log" || fail "the log does not name $first"
same=$(differing "$first" "$out/window.png")
[ "$same" -le 200 ] || fail "the screenshot differs from the window in $same pixels"
convert "$first" -flip "$out/flipped.png"
upside=$(differing "$out/flipped.png" "$out/window.png")
[ "$upside" -gt 10000 ] || fail "the menu looks the same upside down ($upside pixels differ): no proof of the rows' order"
echo "menu: $(basename "$first") matches the window ($same pixels differ; $upside upside down)"

# A second press while the first one's notice shows: the window shows the notice, the picture
# leaves it out and keeps the menu's own pixels there.
top_band() { convert "$1" -crop 900x60+0+0 +repage "$out/$2.png"; }
band_differs() { compare -metric AE -fuzz 3% "$out/$1.png" "$out/$2.png" null: 2>&1; }
sleep 0.3
shot noticed
top_band "$first" first-top
top_band "$out/noticed.png" noticed-top
[ "$(band_differs first-top noticed-top)" -gt 200 ] || fail "the window shows no notice after a screenshot"
press_f12
expect_screenshot_lines 2
second=$(grep '^screenshot' "$out/log" | tail -n 1 | sed 's/^screenshot \(.*\): saved$/\1/')
check_png "$second"
top_band "$second" second-top
left=$(band_differs first-top second-top)
[ "$left" -le 20 ] || fail "the second screenshot shows the first one's notice ($left pixels differ)"
echo "second press: $(basename "$second") leaves the notice out ($left pixels differ from the first)"

# Two presses in the same second: the second file gets "-2". The presses follow the start of a
# second; a slow machine that lets them straddle two seconds gets another try.
paired=""
for attempt in 1 2 3; do
  before=$(pngs_in "$shots" | wc -l)
  lines=$(grep -c '^screenshot' "$out/log")
  while [ "$(date +%N | cut -c1)" -gt 1 ]; do sleep 0.02; done
  press_f12; sleep 0.3; press_f12
  expect_screenshot_lines $((lines + 2))
  [ "$(pngs_in "$shots" | wc -l)" -eq $((before + 2)) ] || fail "two presses did not give two more files"
  # The two files the log names last, in the order they were saved.
  mapfile -t pair < <(grep '^screenshot' "$out/log" | tail -n 2 | sed 's/^screenshot \(.*\): saved$/\1/')
  if [ "${pair[1]}" != "${pair[0]%.png}-2.png" ]; then
    echo "attempt $attempt: the presses fell in two seconds (${pair[*]})"
    continue
  fi
  paired="${pair[*]}"
  break
done
[ -n "$paired" ] || fail "three tries never gave two presses in one second"
for file in $paired; do check_png "$file"; done
echo "same second: $(basename -a $paired | tr '\n' ' ')"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
close_and_expect_clean_exit

# XDG_PICTURES_DIR names a folder: the menu, level 1 in play, paused; the game goes on as it was.
export XDG_PICTURES_DIR="$out/pictures"
mkdir -p "$XDG_PICTURES_DIR"
rm -rf "$shots"
start_menu
press_f12
expect_screenshot_lines 1
xdotool mousemove --window "$window" 460 430; sleep 0.4
xdotool click 1
expect_line "loading.. sounds/level1music.wav..ok"
sleep 1
press_f12
expect_screenshot_lines 2
xdotool key space; sleep 0.5
press_f12
expect_screenshot_lines 3
sleep 0.5
shot paused
mapfile -t taken < <(pngs_in "$XDG_PICTURES_DIR/rozizod")
[ "${#taken[@]}" -eq 3 ] || fail "not three PNGs in $XDG_PICTURES_DIR/rozizod"
for file in "${taken[@]}"; do check_png "$XDG_PICTURES_DIR/rozizod/$file"; done
[ ! -e "$shots" ] || fail "$shots was made though XDG_PICTURES_DIR names a folder"
[ "$(differing "$XDG_PICTURES_DIR/rozizod/${taken[0]}" "$XDG_PICTURES_DIR/rozizod/${taken[1]}")" -gt 10000 ] ||
  fail "the screenshot in play shows the menu"
# The pause shows in its screenshot, and F12 did not resume the game: the window still shows it paused.
paused="$XDG_PICTURES_DIR/rozizod/${taken[2]}"
[ "$(differing "$XDG_PICTURES_DIR/rozizod/${taken[1]}" "$paused")" -gt 500 ] || fail "the paused screenshot shows no pause"
still=$(differing "$paused" "$out/paused.png")
[ "$still" -le 200 ] || fail "the game changed after F12 in the pause ($still pixels differ)"
close_and_expect_clean_exit
echo "pictures folder: ${taken[*]}"

# A folder that cannot be made (XDG_DATA_HOME is a regular file; XDG_PICTURES_DIR names none).
export XDG_PICTURES_DIR="$out/no-such-folder"
echo "not a folder" >"$out/plain"
XDG_DATA_HOME="$out/plain" start_menu
press_f12
expect_screenshot_lines 1
line=$(grep '^screenshot' "$out/log")
case "$line" in
  "screenshot $out/plain/rozizod/screenshots/rozizod-"*".png: $out/plain is not a folder") ;;
  *) fail "not the line of a folder that cannot be made: $line" ;;
esac
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended after a failed screenshot"
close_and_expect_clean_exit
echo "unwritable: $line"

# A recording with F12 pressed in play saves its screenshot and replays to the same end; F12 during
# that replay and during a shipped demo's saves nothing.
rm -rf "$shots"
start_menu --record "$out/f12.dem"
xdotool mousemove --window "$window" 460 430; sleep 0.4
xdotool click 1
expect_line "loading.. sounds/level1music.wav..ok"
xdotool mousemove --window "$window" 600 200; sleep 0.3
xdotool keydown w; sleep 0.5
press_f12; sleep 0.5
xdotool keyup w
press_f12; sleep 0.5
expect_screenshot_lines 2
close_and_expect_clean_exit
recorded=$(grep "^demo $out/f12.dem: " "$out/log") || fail "no summary line after recording"
# Replays DEMO, pressing F12 twice on the way, and with "stop" ends it with Escape.
replay_with_f12() {
  (cd "$data" && SDL_AUDIODRIVER=dummy exec "$game" --playdemo "$1") >"$out/log" 2>&1 &
  pid=$!
  find_window
  sleep 1.5
  press_f12; sleep 0.3; press_f12
  [ "${2:-}" = stop ] && xdotool key --window "$window" Escape
  wait_for_game_end 60 "the replay"
  [ "$status" -eq 0 ] || fail "--playdemo $1 ended with status $status"
  grep -q '^screenshot' "$out/log" && fail "the replay of $1 logged a screenshot"
}
replay_with_f12 "$out/f12.dem"
replayed=$(grep "^demo $out/f12.dem: " "$out/log")
[ "$replayed" = "$recorded" ] || fail "the recording ended as '$recorded', its replay as '$replayed'"
replay_with_f12 "$demo" stop
[ "$(pngs_in "$shots" | wc -l)" -eq 2 ] || fail "a replay changed the files in $shots"
[ ! -e "$XDG_PICTURES_DIR" ] || fail "a replay made $XDG_PICTURES_DIR"
echo "recorded with F12: $recorded"

echo "PASS: F12 saves the window's frame the right way up, as -2 within a second, into" \
     "XDG_PICTURES_DIR when it names a folder, logs a folder it cannot make, and a replay saves nothing"
