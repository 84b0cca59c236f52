#!/usr/bin/env bash
# A recording onto a disk that fills up during the game: the failure line names the system's
# reason, the game goes on, and when it is closed it ends with status 3 and a summary of what the
# file holds; the demo left behind replays to that same summary line. The disk is a 64 KB tmpfs of
# the test's own with all but one page taken, so the demo gets 4 KB; mounting it needs root (the
# test is skipped, status 77, without).
# Usage: record_failure_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

disk="$out/disk"
mkdir "$disk"
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  echo "SKIP: cannot mount a tmpfs here (needs root)"
  exit 77
fi
# A game left running by a failure holds its file open: it goes first, or the disk stays mounted.
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; wait; umount "$disk"; rm -rf "$out"' EXIT
head -c $((60 * 1024)) /dev/zero >"$disk/filler"
touch "$out/log"

demo="$disk/full.dem"
(cd "$data" && SDL_AUDIODRIVER=dummy exec "$game" --record "$demo") >"$out/log" 2>&1 &
pid=$!
find_window
expect_line "loading.. sounds/titlemusic.wav..ok"
# Every pointer move in the menu is a recorded event: the 4 KB fill within seconds.
failure="demo $demo: cannot write (No space left on device), the recording stops here"
for i in $(seq 3000); do
  grep -qxF "$failure" "$out/log" && break
  xdotool mousemove --window "$window" $((200 + i % 2 * 300)) $((200 + i % 3 * 100))
done
grep -qxF "$failure" "$out/log" || fail "no line: $failure"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended with its recording"
"$closewindow" "$window" || fail "could not send the close request"
wait_for_game_end 10 "the close request"
[ "$status" -eq 3 ] || fail "the failed recording ended with status $status"
recorded=$(grep "^demo $demo: [0-9]* passes, " "$out/log") || fail "no summary line after recording"
echo "recorded: $recorded"
size=$(stat -c %s "$demo")
[ "$size" -le 4096 ] || fail "the demo holds $size bytes, more than the disk had room for"

(cd "$data" && SDL_AUDIODRIVER=dummy timeout 120 "$game" --timedemo "$demo") >"$out/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "--timedemo of the demo left behind ended with status $status"
replayed=$(grep "^demo $demo: " "$out/log")
[ "$replayed" = "$recorded" ] || fail "the replay ended as '$replayed'"

echo "PASS: a recording cut by a full disk ends with status 3 and leaves a demo of $size bytes that replays"
