#!/usr/bin/env bash
# A game played by hand through xdotool with --record, then replayed with --playdemo: the replay
# ends in the same state as the game did (the two summary lines agree) and never goes out of
# step, though the player's settings say hard (a recording starts at normal, as its replay does)
# and bind run to Z and pause to P, while the replay has no settings (it reads the keys through
# the bindings in the demo). The game is recorded drawing 60 frames a second and replayed at the
# default one frame a tick: frames between ticks leave nothing in the demo.
# A broken or missing demo file gets its one line and status 1.
# Usage: demo_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

demo="$out/hand.dem"
mkdir -p "$XDG_CONFIG_HOME/rozizod"
printf 'difficulty = hard\nkey_run = z\nkey_pause = p\n' >"$XDG_CONFIG_HOME/rozizod/settings.cfg"
(cd "$data" && SDL_AUDIODRIVER=dummy exec "$game" --record "$demo" --fps 60) >"$out/log" 2>&1 &
pid=$!
find_window
for _ in $(seq 100); do
  grep -qxF "loading.. sounds/titlemusic.wav..ok" "$out/log" && break
  sleep 0.1
done
# Window points with the origin at the top-left: level 1's button, then a walk and shots.
xdotool mousemove --window "$window" 460 430; sleep 0.5
xdotool click 1; sleep 1.5
xdotool mousemove --window "$window" 600 200; sleep 0.3
xdotool keydown z; sleep 1.5
xdotool mousemove --window "$window" 300 300; sleep 1
xdotool keyup z
xdotool mousedown 1; sleep 1; xdotool mouseup 1; sleep 0.5
xdotool key p; sleep 0.5; xdotool key p; sleep 1
close_and_expect_clean_exit
recorded=$(grep "^demo $demo: " "$out/log") || fail "no summary line after recording"
echo "recorded: $recorded"
case "$recorded" in
  *", level 1, mode running, "*) ;;
  *) fail "the recording did not end in level 1: $recorded" ;;
esac

rm "$XDG_CONFIG_HOME/rozizod/settings.cfg"
(cd "$data" && SDL_AUDIODRIVER=dummy timeout 120 "$game" --playdemo "$demo") >"$out/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "--playdemo ended with status $status"
replayed=$(grep "^demo $demo: " "$out/log")
[ "$replayed" = "$recorded" ] || fail "the replay ended as '$replayed'"

# The same demo with run bound to W in its header: the held Z no longer runs, so the replay goes
# out of step; the recording did run with Z.
version_length=$(od -An -tu1 -j6 -N1 "$demo" | tr -d ' ')
run_at=$((15 + version_length + 1))
[ "$(od -An -tu2 -j"$run_at" -N2 "$demo" | tr -d ' ')" = 122 ] || fail "the demo does not bind run to Z (122)"
cp "$demo" "$out/w.dem"
printf 'w' | dd of="$out/w.dem" bs=1 seek="$run_at" conv=notrunc status=none
(cd "$data" && SDL_AUDIODRIVER=dummy timeout 120 "$game" --playdemo "$out/w.dem") >"$out/log" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "the demo replayed with run on W ended with status $status"
grep -q "^demo $out/w.dem: out of step at tick " "$out/log" || fail "the demo with run on W did not go out of step"

refused() {
  (cd "$data" && timeout 20 "$game" --playdemo "$1") >"$out/log" 2>&1
  local status=$?
  [ "$status" -eq 1 ] || fail "$1: status $status"
  [ "$(grep -c "^demo " "$out/log")" = 1 ] || fail "$1: not one demo line"
  grep -qxF "demo $1: $2" "$out/log" || fail "$1: no line 'demo $1: $2'"
}
printf 'RZDM\005\000' >"$out/version.dem"
refused "$out/version.dem" "format version 5, this program reads versions 1 to 4"
refused "$out/missing.dem" "cannot open the file: no such file (No such file or directory)"
refused "$out" "cannot open the file: a folder, not a file (Is a directory)"
head -c 20 "$demo" >"$out/short.dem"
refused "$out/short.dem" "the file ends inside its header"

echo "PASS: a game recorded by hand with run on Z replays to the same state without settings;" \
     "through run on W it goes out of step; broken demo files are refused"
