#!/usr/bin/env bash
# `make run` on a machine that has the build packages but no X server and none of the test tools:
# no step of it may need them. Builds the game the way `make run` does, in a new build folder of
# the source tree, through as_fresh_machine.sh. The runtime folder must come out the same as the
# main build's (the generator writes the same bytes on every run). The rest of the build is held to
# the same rule by `make test`, whose own build runs through as_fresh_machine.sh.
# Usage: fresh_build_test.sh SOURCE_DIR REFERENCE_DATA_DIR
set -u
source=$1 reference=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- build log (last 40 lines)"; tail -n 40 "$work/log"; exit 1; }

mkdir -p "$work/home" "$work/xdg"
# A fresh machine's home, and no make job server or flags of the suite's own make.
"$(dirname "$0")/as_fresh_machine.sh" env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
  HOME="$work/home" XDG_CONFIG_HOME="$work/xdg/config" XDG_DATA_HOME="$work/xdg/data" \
  XDG_CACHE_HOME="$work/xdg/cache" XDG_RUNTIME_DIR="$work/xdg/runtime" \
  make -C "$source" --no-print-directory BUILD="$work/build" game >"$work/log" 2>&1 ||
  fail "make game: $(tail -n 1 "$work/log")"
[ -x "$work/build/rozizod" ] || fail "make game left no program"
diff -r --exclude=.generated "$reference" "$work/build/data" >"$work/diff" ||
  fail "the runtime folder differs from the main build's: $(head -n 5 "$work/diff")"
[ ! -e "$work/build/tests/unit_tests" ] || fail "make game built the test programs"
echo "make game built without an X server"
