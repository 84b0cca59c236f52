#!/usr/bin/env bash
# Full screen under a window manager, through the real game: --fullscreen fills the 1024 x 768
# screen with the 900 x 700 picture scaled to its height, and a click on LEVEL 1 at its scaled
# place starts level 1 (the pointer maps back to the game's points); Alt+Enter there gives the
# 900 x 700 window back with the game still running.
# Usage: fullscreen_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

start_openbox

start_game --fullscreen
expect_window_size 1024x768
# The picture's scale is 768 / 700, centred across the screen's width.
scale_x() { awk -v x="$1" 'BEGIN { s = 768 / 700; printf "%d", (1024 - 900 * s) / 2 + x * s }'; }
scale_y() { awk -v y="$1" 'BEGIN { printf "%d", (700 - y) * 768 / 700 }'; }
xdotool mousemove --window "$window" "$(scale_x 460)" "$(scale_y 270)"; sleep 0.4; xdotool click 1
expect_line "loading.. sounds/level1music.wav..ok"
xdotool key alt+Return
expect_window_size 900x700
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended on Alt+Enter"
close_and_expect_clean_exit
echo "PASS: --fullscreen fills the screen, a click at LEVEL 1's scaled place starts it, Alt+Enter" \
     "gives the window back"
