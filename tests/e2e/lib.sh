# Shared by the end-to-end scripts: a scratch folder with the game's log, failing with that log,
# finding the game's window, and closing it as a window manager would.
# The caller sets `closewindow` (the close-request program) and starts the game with its output in
# "$out/log", keeping its process id in `pid`.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*"; echo "--- game log"; cat "$out/log"; exit 1; }

# Sets `window` to the game's window, waiting up to 20 s for it to appear.
find_window() {
  window=$(timeout 20 xdotool search --sync --name '^Rozizod$' | head -n 1)
  [ -n "$window" ] || fail "no window titled Rozizod"
}

# Sends the close request and expects the game to end with status 0 (within a second on an idle
# machine; ten are allowed for a loaded one).
close_and_expect_clean_exit() {
  "$closewindow" "$window" || fail "could not send the close request"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    fail "still running 10 s after the close request"
  fi
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}
