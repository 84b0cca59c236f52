#!/bin/sh
# The committed level files are exactly what the level generator writes: no hand edit drifts
# away from the script. Usage: generated_levels_match.sh SOURCE_DIR
set -eu
src=$1
command -v python3 >/dev/null || { echo "python3 not installed: skipped"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$src/tools/levelgen/levelgen.py" "$out"
for n in 1 2 3; do
  if ! cmp -s "$out/level$n.txt" "$src/data/level$n.txt"; then
    echo "data/level$n.txt differs from what tools/levelgen/levelgen.py writes"
    diff "$src/data/level$n.txt" "$out/level$n.txt" | head -20
    exit 1
  fi
done
echo "level files match the generator"
