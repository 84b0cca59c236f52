#!/usr/bin/env bash
# Extreme numbers in the player's files through the real game: standalone levels whose records
# carry the lowest and highest int, -1 and 0 in each field of each code (the floor, start and exit
# records included), and settings files with such numbers on every line. Every level goes through
# --check-level; a set of them that holds every code with every field at each extreme is played
# with the soldier running. Built with the sanitizers, any finding fails the row. A level either
# plays or is refused with a line naming its record.
# Usage: extreme_values_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

mkdir -p "$out/levels" "$out/played"
extremes=(-2147483648 2147483647 -1 0)
sanitizer_report='runtime error|AddressSanitizer|LeakSanitizer'

# A closed room that plays, with one record of every code. Fields: code x y z sizeX sizeY sizeZ
# angle extra. The walls, floor, start and exit are the room; the rest are what it holds.
room="20 0 0 0 3000 0 3000 0 0
1 0 150 -1450 3000 300 100 180 0
1 0 150 1450 3000 300 100 180 0
1 -1450 150 0 100 300 2800 0 0
1 1450 150 0 100 300 2800 0 0
21 0 0 0 0 0 0 0 0
22 1000 0 0 100 0 0 0 0"
contents="1 0 150 -300 600 300 100 180 0
2 500 0 500 0 0 0 0 0
3 -500 0 500 0 0 0 0 1
4 -500 0 -500 0 0 0 0 2
5 500 0 -500 0 0 0 90 0
28 -1300 0 0 2600 0 0 0 0
6 0 122 -1000 0 0 0 90 50
7 -800 88 0 0 0 0 45 0
8 -800 0 800 0 0 0 0 0
23 0 140 700 75 300 600 0 1
24 0 140 1100 0 0 0 0 1
25 -1000 50 -1000 0 0 0 0 1
26 -1000 0 1000 0 0 0 90 0
27 0 150 -700 50 300 50 0 50
29 0 0 0 0 0 0 0 2"

# The room without its record of CODE (none for a wall), then that record (the inner wall for a
# wall) with field FIELD (0 the code, 1 to 8 after it) set to VALUE.
level_with() {
  local code=$1 field=$2 value=$3 record
  if [ "$code" = 1 ]; then echo "$room"; else grep -v "^$code " <<<"$room"; fi
  record=($(printf '%s\n%s\n' "$room" "$contents" | grep "^$code " | tail -n 1))
  record[$field]=$value
  echo "${record[*]}"
}

for record in $(printf '%s\n%s\n' "$room" "$contents" | cut -d' ' -f1 | sort -un); do
  for field in 1 2 3 4 5 6 7 8; do
    for value in "${extremes[@]}"; do
      level_with "$record" "$field" "$value" >"$out/levels/code$record-field$field-$value.txt"
    done
  done
done
for value in "${extremes[@]}"; do level_with 20 0 "$value" >"$out/levels/code$value.txt"; done

# Whether the output of a run shows a sanitizer finding.
found_by_sanitizer() { grep -qE "$sanitizer_report" "$1"; }

checked=0
for file in "$out/levels"/*.txt; do
  "$game" --check-level "$file" >"$out/check" 2>&1
  status=$?
  found_by_sanitizer "$out/check" && { cp "$out/check" "$out/log"; fail "--check-level $(basename "$file")"; }
  case $status in
    0) ;;
    1) grep -q "problems\?$" "$out/check" || { cp "$out/check" "$out/log"; fail "$(basename "$file") refused without its problems"; } ;;
    *) cp "$out/check" "$out/log"; fail "--check-level $(basename "$file") ended with status $status" ;;
  esac
  checked=$((checked + 1))
done

# Played, for each extreme: every record with every field at it (the room's too, so most of these
# are refused), then the room as it is with everything in it at the extreme, then the same with the
# colours and the music loop kept valid, so that doors, keys and music are built too.
at_extreme() { awk -v v="$1" '{ for (i = 2; i <= 9; i++) $i = v; print }'; }
for value in "${extremes[@]}"; do
  printf '%s\n%s\n' "$room" "$contents" | at_extreme "$value" >"$out/played/all$value.txt"
  { echo "$room"; at_extreme "$value" <<<"$contents"; } >"$out/played/contents$value.txt"
  { echo "$room"; at_extreme "$value" <<<"$contents" |
      awk '$1 == 23 || $1 == 24 || $1 == 25 { $9 = 1 } $1 == 29 { $9 = 2 } { print }'; } >"$out/played/placed$value.txt"
done

start_level() { (cd "$data" && SDL_AUDIODRIVER=dummy exec "$game" --level "$1") >"$out/log" 2>&1 & pid=$!; }

played=0 refused=0
for file in "$out/played"/*.txt; do
  start_level "$file"
  # A refused level ends at once; one that plays opens its window.
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    window=$(xdotool search --name '^Rozizod$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    find_window
    expect_line "loading.. images/normalPress.bmp..ok"
    xdotool mousemove --window "$window" 700 200
    xdotool keydown --window "$window" w
    sleep 1.5
    xdotool keyup --window "$window" w
    kill -0 "$pid" 2>/dev/null || fail "$(basename "$file") ended while played"
    close_and_expect_clean_exit
    played=$((played + 1))
  else
    wait "$pid"
    status=$?
    [ "$status" = 1 ] || fail "$(basename "$file") ended with status $status before its window"
    grep -q "it cannot be played" "$out/log" || fail "$(basename "$file") was refused without a reason"
    refused=$((refused + 1))
  fi
  found_by_sanitizer "$out/log" && fail "playing $(basename "$file")"
done
[ "$played" -gt 0 ] || fail "no level with extreme numbers played"

# Settings with each extreme, and a number past any integer type, on every line that takes one.
for value in "${extremes[@]}" 99999999999999999999 -99999999999999999999; do
  mkdir -p "$XDG_CONFIG_HOME/rozizod"
  printf '%s\n' "difficulty = $value" "music_volume = $value" "effects_volume = $value" "fullscreen = $value" \
    "scale = $value" "fps = $value" "key_run = $value" >"$XDG_CONFIG_HOME/rozizod/settings.cfg"
  start_game
  close_and_expect_clean_exit
  found_by_sanitizer "$out/log" && fail "settings with $value"
  # Difficulty, scale and frame rate take none of these; the volumes and a key (the digit) take 0.
  [ "$(grep -c "settings.cfg: line [0-9]*: " "$out/log")" -ge 4 ] || fail "settings with $value: a line gave no problem"
done
echo "checked $checked levels, played $played, refused $refused before play"
