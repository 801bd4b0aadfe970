#!/usr/bin/env bash
# Fails when a folder of engine/ includes a higher layer, or engine/ includes game/.
#
# The engine's folders form one line, bottom to top; a file in a folder may
# include its own folder and the folders below it. Folders of the line that do
# not exist yet are skipped; an engine folder that is not on the line is an
# error, so that a new folder gets its place. game/ may include any engine
# folder, app/ anything.
#
# Usage: layer_check.sh ROOT   (ROOT holds engine/ and game/)
set -euo pipefail

LAYERS=(core platform scene canvas render ui anim audio assets physics input uirender runtime testing)
LINE=$(printf ' < %s' "${LAYERS[@]}")
LINE=${LINE# < }

if [[ $# -ne 1 ]]; then
  echo "usage: layer_check.sh ROOT" >&2
  exit 2
fi
cd "$1"

declare -A rank
for i in "${!LAYERS[@]}"; do rank[${LAYERS[$i]}]=$i; done

problems=0
report() {
  echo "$1"
  problems=$((problems + 1))
}

while IFS= read -r -d '' file; do
  folder=$(cut -d/ -f2 <<<"$file")
  if [[ "$file" != engine/*/* || -z "${rank[$folder]+x}" ]]; then
    report "$file: folder engine/$folder is not on the layer line"
    continue
  fi
  while IFS=: read -r number included; do
    target=$(cut -d/ -f2 <<<"$included")
    if [[ "$included" == game/* ]]; then
      report "$file:$number: the engine includes the game: $included"
    elif [[ "$included" != engine/*/* || -z "${rank[$target]+x}" ]]; then
      report "$file:$number: includes $included, which is on no layer"
    elif ((rank[$target] > rank[$folder])); then
      report "$file:$number: engine/$folder includes the higher layer engine/$target: $included"
    fi
  done < <(grep -nE '^\s*#\s*include\s*"(engine|game)/' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
done < <(find engine -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z)

if ((problems > 0)); then
  echo "layer check: $problems include(s) against the layer line $LINE"
  exit 1
fi
echo "layer check: every include follows $LINE"
