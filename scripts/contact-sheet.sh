#!/usr/bin/env bash
# Renders a contact sheet of every generated picture (ImageMagick) for the README.
# Usage: scripts/contact-sheet.sh [DATA_DIR] [OUTPUT]   (defaults: build/data, docs/images/contact-sheet.png)
set -euo pipefail
data=${1:-build/data}
out=${2:-docs/images/contact-sheet.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Shaped pictures are shown over dark grey so their transparency reads as such; small ones are
# enlarged so their detail shows.
n=0
for f in "$data"/images/*.bmp; do
  name=$(basename "$f" .bmp)
  n=$((n + 1))
  convert "$f" -background '#2a2a2a' -alpha remove -alpha off \
          -filter point -resize '160x120<' -filter Lanczos -resize '160x120>' \
          -set label "$name" "$work/$(printf '%02d' $n)-$name.png"
done
mkdir -p "$(dirname "$out")"
montage "$work"/*.png -tile 6x -geometry '160x120+6+6' -background '#141414' -fill '#d0c0a0' \
        -pointsize 11 -title 'Rozizod: generated pictures' "$work/sheet.png"
convert "$work/sheet.png" -colors 255 "PNG8:$out"
echo "$out: $(stat -c %s "$out") bytes"
