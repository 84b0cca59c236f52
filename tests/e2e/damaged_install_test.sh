#!/usr/bin/env bash
# A damaged install through the real binary: per row one file of a copy of the runtime folder is
# removed, cut to 10 bytes or filled with random bytes. The log says why on the file's line; then
# either the program stops at once naming the font (status 1), or the menu names the damaged file
# (orange text below its panel, read from a screenshot) and LEVEL 1 stays shut when clicked, or,
# for a sound, nothing is named, the menu is silent without its music and LEVEL 1 starts.
# Usage: damaged_install_test.sh GAME_BINARY DATA_DIR CLOSEWINDOW_BINARY
set -u
game=$1 data=$2 closewindow=$3
. "$(dirname "$0")/lib.sh"

export HOME=$out/home XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/share XDG_CACHE_HOME=$out/cache
export XDG_STATE_HOME=$out/state XDG_RUNTIME_DIR=$out/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset ROZIZOD_DATA

font_line() { echo "rozizod: the font images/font.bmp is missing or damaged: $1; reinstall the game"; }
no_file="no such file (No such file or directory)"
# file | damage | start of the file's log line (standard error for the font) | outcome
rows=(
  "models/Imp.md2|remove|loading... models/Imp.md2fail: $no_file|shut"
  "models/Imp.md2|cut|loading... models/Imp.md2fail: the file is shorter than its header|shut"
  "models/ss-soldier.md2|random|loading... models/ss-soldier.md2fail: |shut"
  "level1.txt|remove|Level file level1.txt: cannot be opened: $no_file|shut"
  "level1.txt|cut|Level file level1.txt: record 1: cut short after |shut"
  "level1.txt|random|Level file level1.txt: |shut"
  "images/font.bmp|remove|$(font_line "$no_file")|stops"
  "images/font.bmp|cut|$(font_line "the file ends before its pixel rows")|stops"
  "images/font.bmp|random|$(font_line "not a BMP picture (it does not start with BM)")|stops"
  "sounds/titlemusic.wav|remove|loading.. sounds/titlemusic.wav..ERROR: $no_file|plays"
  "sounds/titlemusic.wav|random|loading.. sounds/titlemusic.wav..ERROR: |plays"
  "sounds/level1music.wav|cut|loading.. sounds/level1music.wav..ERROR: |plays"
)

# A copy of the runtime folder made of links, with FILE damaged by DAMAGE.
damaged_copy() {
  local file=$1 damage=$2
  rm -rf "$out/data"
  cp -rs "$(cd "$data" && pwd)" "$out/data"
  rm "$out/data/$file"
  case $damage in
    cut) head -c 10 "$data/$file" >"$out/data/$file" ;;
    random) head -c 4096 /dev/urandom >"$out/data/$file" ;;
  esac
}

# Orange pixels of the notice in the dark strip below the menu's panel of the screenshot NAME.
notice_pixels() {
  convert "$out/$1.png" -crop 900x70+0+600 +repage -fx '(r > 0.78 && g > 0.39 && g < 0.7 && b < 0.35) ? 1 : 0' \
    -format '%[fx:round(mean * w * h)]' info:
}

click_level1() { xdotool mousemove --window "$window" 460 430; sleep 0.4; xdotool click 1; sleep 1; }

for row in "${rows[@]}"; do
  IFS='|' read -r file damage line outcome <<<"$row"
  echo "--- $file $damage"
  damaged_copy "$file" "$damage"
  : >"$out/log"
  rm -f "$out/audio.raw"
  (cd "$out" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" SDL_DISKAUDIODELAY=5 \
    exec "$game" --data "$out/data") >"$out/log" 2>"$out/stderr" &
  pid=$!
  if [ "$outcome" = stops ]; then
    wait_for_game_end 10 "the start with a damaged font"
    [ "$status" -eq 1 ] || fail "$file $damage: exit status $status, not 1"
    [ "$(head -n 1 "$out/stderr")" = "$line" ] || fail "$file $damage: standard error says: $(cat "$out/stderr")"
    [ ! -s "$out/log" ] || fail "$file $damage: the game started"
    continue
  fi
  find_window
  expect_line "Loading assets"
  sleep 1.5
  shot menu
  not_blank menu
  pixels=$(notice_pixels menu)
  echo "notice pixels below the panel: $pixels"
  if [ "$outcome" = shut ]; then
    [ "$pixels" -gt 200 ] || fail "$file $damage: no notice below the menu's panel ($pixels pixels)"
    click_level1
    expect_line "LEVEL 1 CANNOT START: $file IS DAMAGED"
    ! grep -qF "loading.. sounds/level1music.wav" "$out/log" || fail "$file $damage: level 1 started"
  else
    [ "$pixels" -eq 0 ] || fail "$file $damage: a missing sound is named in the menu ($pixels pixels)"
    if [ "$file" = sounds/titlemusic.wav ]; then
      [ -s "$out/audio.raw" ] || fail "$file $damage: no audio reached the disk driver"
      [ "$(tr -d '\000' <"$out/audio.raw" | wc -c)" -eq 0 ] || fail "$file $damage: the menu is not silent"
    fi
    click_level1
    expect_line_start "loading.. sounds/level1music.wav.."
    ! grep -qF "CANNOT START" "$out/log" || fail "$file $damage: level 1 did not start"
  fi
  expect_line_start "$line"
  close_and_expect_clean_exit
done
echo "PASS: ${#rows[@]} damaged installs: each says why, names the file or stops, and keeps a damaged level shut"
