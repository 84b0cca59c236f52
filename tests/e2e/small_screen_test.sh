#!/usr/bin/env bash
# A window scale that does not fit, through the real game on an 800 x 600 screen under Openbox:
# the settings' scale 2, and --scale 3, open at scale 1 with one log line that says the screen is
# smaller than the picture; full screen, by Alt+Enter or --fullscreen, shows the whole picture
# scaled down to the screen, where LEVEL 2 starts from its drawn place.
# Usage: small_screen_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

start_openbox
settings_dir="$XDG_CONFIG_HOME/rozizod"
mkdir -p "$settings_dir"
line="window: the screen (800 x 600 free) is smaller than the picture (900 x 700); opening at scale 1"

for start in settings option; do
  if [ "$start" = settings ]; then
    echo "scale = 2" >"$settings_dir/settings.cfg"
    start_game
  else
    start_game --scale 3
  fi
  expect_line "$line"
  [ "$(grep -c '^window: ' "$out/log")" = 1 ] || fail "not one window line with the scale from the $start"
  [ "$(window_size)" = 900x700 ] || fail "the window is $(window_size) with the scale from the $start"
  close_and_expect_clean_exit
done
grep -qxF "scale = 2" "$settings_dir/settings.cfg" || fail "the fallback changed the setting"


# The picture at 600 / 700 of its size, centred across the width: a click on LEVEL 2 at (460, 235)
# starts level 2.
level2_x=$(awk 'BEGIN { s = 600 / 700; printf "%d", (800 - 900 * s) / 2 + 460.5 * s }')
level2_y=$(awk 'BEGIN { s = 600 / 700; printf "%d", (700 - 235 - 0.5) * s }')
point_at_level2() { xdotool mousemove --window "$window" "$level2_x" "$level2_y"; sleep 0.4; }
click_level2() {
  point_at_level2; xdotool click 1
  expect_line_within 15 "loading.. sounds/level2music.wav..ok"
}
for start in toggle option; do
  rm -f "$settings_dir/settings.cfg"
  if [ "$start" = toggle ]; then
    start_game
    xdotool windowactivate "$window"; sleep 0.5
    # After a mode change the SDL 1.2 layer puts the pointer back at the window point it had, on a
    # loaded machine only after the test's next move: it is there already.
    point_at_level2
    xdotool key alt+Return
  else
    start_game --fullscreen
  fi
  expect_full_screen 800x600
  click_level2
  close_and_expect_clean_exit
done
echo "PASS: on an 800 x 600 screen scales 2 and 3 open at 1 with the log line, and both ways to" \
     "full screen scale the picture down with the pointer mapped"
