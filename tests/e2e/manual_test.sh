#!/usr/bin/env bash
# The manual page renders with man's warnings on and says nothing on standard error, and it has
# the sections a user looks for.
# Usage: manual_test.sh MANUAL_PAGE
set -u
page=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

MANWIDTH=80 man --warnings -l "$page" >"$out/text" 2>"$out/warnings"
status=$?
[ "$status" = 0 ] || { cat "$out/warnings"; echo "FAIL: man exited with $status"; exit 1; }
[ ! -s "$out/warnings" ] || { cat "$out/warnings"; echo "FAIL: man warns"; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section\$" "$out/text" || { echo "FAIL: no section $section"; exit 1; }
done
for option in --data --config --fullscreen --nosound --help --version ROZIZOD_DATA settings.cfg XDG_CONFIG_HOME; do
  grep -q -- "$option" "$out/text" || { echo "FAIL: $option not described"; exit 1; }
done
echo "PASS: the manual page renders without warnings"
