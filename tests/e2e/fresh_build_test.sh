#!/usr/bin/env bash
# `make run` and `make` on a machine that has the build packages but no X server and none of the
# test tools: no build step may need them. Builds the source tree in a new build folder, first the
# way `make run` does, then everything, with no display and with stand-ins that record their call
# and fail first on PATH for the X server and the test tools. The runtime folder must come out the
# same as the main build's (the generator writes the same bytes on every run).
# Usage: fresh_build_test.sh SOURCE_DIR REFERENCE_DATA_DIR
set -u
source=$1 reference=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- build log (last 40 lines)"; tail -n 40 "$work/log"; exit 1; }

mkdir -p "$work/bin" "$work/home" "$work/xdg"
for tool in Xvfb xvfb-run Xorg X xauth xdotool xwininfo import; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$work/called" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

# Runs `make TARGET` in the source tree into the new build folder, as a fresh machine would: no
# display, the stand-ins first on PATH, no make job server or flags of the suite's own make.
fresh_make() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
    HOME="$work/home" XDG_CONFIG_HOME="$work/xdg/config" XDG_DATA_HOME="$work/xdg/data" \
    XDG_CACHE_HOME="$work/xdg/cache" XDG_RUNTIME_DIR="$work/xdg/runtime" PATH="$work/bin:$PATH" \
    make -C "$source" --no-print-directory BUILD="$work/build" "$1" >>"$work/log" 2>&1
}

for target in game all; do
  fresh_make "$target" || fail "make $target failed"
  [ ! -e "$work/called" ] || fail "make $target called: $(cat "$work/called")"
  if [ "$target" = game ]; then
    [ -x "$work/build/rozizod" ] || fail "make game left no program"
    diff -r --exclude=.generated "$reference" "$work/build/data" >"$work/diff" ||
      fail "the runtime folder differs from the main build's: $(head -n 5 "$work/diff")"
    [ ! -e "$work/build/tests/unit_tests" ] || fail "make game built the test programs"
  fi
done
[ -x "$work/build/tests/scenario_tests" ] || fail "make all left no scenario test program"
echo "make game and make all built without an X server"
