#!/usr/bin/env bash
# Every way of showing the game through the real binary, on the screen OWN_DISPLAY_SCREEN gives
# (1024x768 unless told), under Openbox or with no window manager: a window at scales 1 and 2
# (scale 2 falls back to 1, with its log line, where its window does not fit), --fullscreen, and
# Alt+Enter in the menu, twice in play and while paused. In each mode a click on the drawn LEVEL 2
# starts level 2, and in play the soldier runs toward the pointer: the floor's left edge comes
# into the left of the picture when it points left, and leaves again when it points right.
# Usage: screen_modes_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY openbox|none
set -u
game=$1 data=$2 closewindow=$3 manager=$4
. "$(dirname "$0")/lib.sh"

screen=${OWN_DISPLAY_SCREEN:-1024x768}
screen_w=${screen%x*} screen_h=${screen#*x}
[ "$manager" = openbox ] && start_openbox

# How the window shows the 900 x 700 picture: `factor` window pixels a picture pixel, from
# `left`, `top`. In a window at scale N, N; in full screen as large as it fits, centred.
window_frame() { factor=$1 left=0 top=0; }
full_screen_frame() {
  factor=$(awk -v w="$screen_w" -v h="$screen_h" 'BEGIN { s = w / 900; if (h / 700 < s) s = h / 700; print s }')
  left=$(awk -v w="$screen_w" -v s="$factor" 'BEGIN { printf "%d", (w - 900 * s) / 2 }')
  top=$(awk -v h="$screen_h" -v s="$factor" 'BEGIN { printf "%d", (h - 700 * s) / 2 }')
}
shown_in_window() {
  window_frame "$1"
  expect_window_size "$((900 * factor))x$((700 * factor))"
}
shown_full_screen() {
  full_screen_frame
  expect_full_screen "$screen"
}
# The window point of the picture's point (X, Y), whose origin is the bottom left.
window_x() { awk -v x="$1" -v s="$factor" -v l="$left" 'BEGIN { printf "%d", l + (x + 0.5) * s }'; }
window_y() { awk -v y="$1" -v s="$factor" -v t="$top" 'BEGIN { printf "%d", t + (700 - y - 0.5) * s }'; }
point() { xdotool mousemove --window "$window" "$(window_x "$1")" "$(window_y "$2")"; sleep 0.3; }

# Each mode from no settings: a full screen left on by the mode before would carry over.
start() {
  echo "--- $mode"
  rm -rf "$XDG_CONFIG_HOME"
  start_game "$@"
  xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.5
}
# Alt+Enter with the pointer already where the picture's point (X, Y) will be in the mode toggled
# into (its frame set first): after a mode change the SDL 1.2 layer puts the pointer back at the
# window point it had, on a loaded machine only after the test's next move.
toggle() { point "$1" "$2"; xdotool key alt+Return; sleep 1; }
start_level2() {
  point 460 235
  xdotool click 1
  expect_line_within 15 "loading.. sounds/level2music.wav..ok"
  grep -qF "loading.. sounds/level1music.wav..ok" "$out/log" && fail "$mode: the click started level 1"
  grep -qF "loading.. sounds/level3music.wav..ok" "$out/log" && fail "$mode: the click started the bonus level"
  sleep 1
}
# The share of black in the left of the scene (picture x 10 to 210, above the HUD).
left_black() {
  local x y w h
  x=$(window_x 10) y=$(window_y 690)
  w=$(awk -v s="$factor" 'BEGIN { printf "%d", 200 * s }') h=$(awk -v s="$factor" 'BEGIN { printf "%d", 580 * s }')
  shot scene
  convert "$out/scene.png" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray -threshold 8% -negate \
    -format '%[fx:mean]' info:
}
# Points to SIDE (left or right) of the soldier, holds run for a second and expects the floor's
# left edge to come into the picture (left) or to go out of it (right).
run_toward() {
  local side=$1 before after
  [ "$side" = left ] && point 90 352 || point 810 352
  [ "$side" = left ] && point 100 350 || point 800 350
  before=$(left_black)
  xdotool keydown w; sleep 1.2; xdotool keyup w; sleep 0.3
  after=$(left_black)
  if [ "$side" = left ]; then
    awk -v b="$before" -v a="$after" 'BEGIN { exit !(a > b + 0.15) }' ||
      fail "$mode: running toward the pointer on the left did not bring the floor's left edge in ($before, then $after)"
  else
    awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b - 0.15) }' ||
      fail "$mode: running toward the pointer on the right did not take the floor's left edge out ($before, then $after)"
  fi
}
finish() { close_and_expect_clean_exit; echo "ok"; }

# The largest scale whose window fits the screen (no panels here).
fitting=1
[ 1800 -le "$screen_w" ] && [ 1400 -le "$screen_h" ] && fitting=2

mode="window at scale 1"
start; shown_in_window 1; start_level2; run_toward left; finish

mode="window at scale 2"
start --scale 2; shown_in_window "$fitting"
if [ "$fitting" = 1 ]; then
  expect_line "window: scale 2 (1800 x 1400) does not fit the screen (${screen_w} x ${screen_h} free); opening at scale 1"
else
  grep -q "^window: " "$out/log" && fail "$mode: a scale that fits was logged"
fi
start_level2; run_toward left; finish

mode="--fullscreen"
start --fullscreen; shown_full_screen; start_level2; run_toward left; finish

mode="Alt+Enter in the menu"
start; full_screen_frame; toggle 460 235; shown_full_screen; start_level2; run_toward left; finish

mode="Alt+Enter twice in play"
start; shown_in_window 1; start_level2
full_screen_frame; toggle 100 350; shown_full_screen; run_toward left
window_frame 1; toggle 800 350; shown_in_window 1; run_toward right; finish

mode="Alt+Enter while paused"
start; shown_in_window 1; start_level2
xdotool key space; sleep 0.3; full_screen_frame; toggle 100 350; xdotool key space; sleep 0.3
shown_full_screen; run_toward left; finish

echo "PASS: every mode on ${screen} ($manager) starts the drawn LEVEL 2 and runs toward the pointer"
