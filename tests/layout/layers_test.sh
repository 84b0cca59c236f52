#!/usr/bin/env bash
# The layers as docs/architecture.md draws them, read from the sources: every include of one of the
# project's headers names a header of the including file's own folder or of a folder below it, and
# no units (a header and its source file) include each other, directly or around a circle.
# Usage: layers_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1

# Each folder, and the folders its files may include from.
declare -A may_include=(
  [engine/core]="engine/core"
  [engine]="engine engine/core"
  [levels]="levels engine/core"
  [game]="game levels engine engine/core"
  [player]="player game levels engine engine/core"
  [start]="start player game levels engine engine/core"
  [.]="start player game levels engine engine/core"
)

declare -A folder_of
for folder in "${!may_include[@]}"; do
  for header in "$folder"/*.h; do
    [ -e "$header" ] && folder_of[$(basename "$header")]=$folder
  done
done

against=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for folder in "${!may_include[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    unit="$folder/$(basename "${file%.*}")"
    for header in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file"); do
      there=${folder_of[$header]:-}
      [ -n "$there" ] || continue
      included="$there/${header%.h}"
      [ "$included" = "$unit" ] || echo "$unit $included" >>"$edges"
      case " ${may_include[$folder]} " in
        *" $there "*) ;;
        *) echo "against the layers: $file includes $there/$header"; against=$((against + 1)) ;;
      esac
    done
  done
done

[ -s "$edges" ] || { echo "FAIL: no include of a project header found"; exit 1; }
loops=$(tsort "$edges" 2>&1 >/dev/null)
[ -n "$loops" ] && echo "units that include each other, around a circle:" && echo "$loops"
if [ "$against" -gt 0 ] || [ -n "$loops" ]; then
  echo "FAIL: $against includes against the layers$([ -n "$loops" ] && echo ", and a circle")"
  exit 1
fi
echo "PASS: $(wc -l <"$edges") includes between units, every one downward or within its folder, no circle"
