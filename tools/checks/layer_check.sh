#!/usr/bin/env bash
# Fails when an include crosses the code's layering: an engine folder that
# includes a higher layer, the engine that includes the game, or a game file
# that includes what the game's rules below do not allow.
#
# Engine: its folders form one line, bottom to top; a file in a folder may
# include its own folder and the folders below it. Folders of the line that do
# not exist yet are skipped; an engine folder that is not on the line is an
# error, so that a new folder gets its place.
#
# Game: a game file's folder is the first folder under game/ (game/ui/input/
# belongs to ui); the files directly in game/ register every type and may
# include any game folder. Hard rules, never listed away:
#   - game/data/ includes no other game folder;
#   - no game file includes the test driver (engine/testing/) or a platform
#     implementation (any folder under engine/platform/: sdl, posix, web...);
#   - only app/ and tests/ include game/tools/;
#   - of the engine, a game file includes only the headers that the header
#     index of docs/ARCHITECTURE.md marks "[game]".
# Every game folder may include game/data/ (the tables). Any other include
# from one game folder into another needs its pair in ALLOWED_PAIRS below.
# app/ may include anything.
#
# Usage: layer_check.sh ROOT   (ROOT holds engine/, game/ and docs/ARCHITECTURE.md)
set -euo pipefail

LAYERS=(core platform scene canvas render ui anim audio assets physics input uirender runtime testing)
LINE=$(printf ' < %s' "${LAYERS[@]}")
LINE=${LINE# < }

# The calls between game folders that are meant: "from to  reason"; the
# target * stands for every game folder.
ALLOWED_PAIRS=(
  "events scenes        a chapter or game clear loads the next scene through GameManager"
  "events services      rule steps run on ActiveUtility's delays and play SoundManager's sounds"
  "events text          ShowText results and item taps without a rule go to TextController"
  "events views         rule effects gate the interface (GameController), cover the screen (ScreenManager), go back a view (ViewController)"
  "scene_events events  touch areas report taps and item use to EventController and read rule enums"
  "scene_events scenes  touch areas ask whether player input is blocked; scripts load scenes"
  "scene_events services  room components play sounds, wait on ActiveUtility, draw random lines"
  "scene_events text    characters and text objects speak through TextController"
  "scene_events ui      event points use the selected item; scripted puzzles open input panels"
  "scene_events views   event points and view openings change the view stack"
  "scenes events        the main scene owns the scene's EventController"
  "scenes scene_events  scene descriptions (ComponentDescription) shown by the flow scenes"
  "scenes services      scenes create and use the persistent services and ads"
  "scenes text          the settings panel sets the player's text speed"
  "scenes ui            scenes own the popup (AlertManager) and the chapter list"
  "scenes views         scenes own the screen cover and the view stack"
  "services events      the native ad slots ask EventController whether their request condition holds"
  "text services        text typing waits on ActiveUtility, loads pictures and plays sounds"
  "text views           the text view gates the interface while it is shown"
  "tools *              the content tools read content with the game's own components, rules and text layout"
  "ui events            the inventory reports item taps to EventController"
  "ui scene_events      the item view holds an EventDetector; the chapter list reads ComponentDescription"
  "ui scenes            interface parts ask whether player input is blocked; the chapter list starts chapters"
  "ui services          interface parts load pictures, play sounds and wait on ActiveUtility; hints show ads"
  "ui text              the text log shows the lines TextController has shown"
  "ui views             interface parts open and gate views"
  "views scene_events   GameController gates the EventDetector"
  "views scenes         views ask whether player input is blocked and hold GameManager's input blockers; the menu opens the settings"
  "views services       views wait on ActiveUtility, load templates and play sounds"
  "views ui             GameController gates the inventory and the input panels; the menu opens the hints"
)

if [[ $# -ne 1 ]]; then
  echo "usage: layer_check.sh ROOT" >&2
  exit 2
fi
cd "$1"

declare -A rank
for i in "${!LAYERS[@]}"; do rank[${LAYERS[$i]}]=$i; done
declare -A allowed
for pair in "${ALLOWED_PAIRS[@]}"; do
  read -r from to _ <<<"$pair"
  allowed["$from $to"]=1
done
declare -A open
if [[ -f docs/ARCHITECTURE.md ]]; then
  while IFS= read -r header; do open[$header]=1; done < <(
    sed -nE 's/^- `(engine\/[^`]+)` \[game\]:.*/\1/p' docs/ARCHITECTURE.md)
fi

problems=0
report() {
  echo "$1"
  problems=$((problems + 1))
}

# Sets $part to the second part of a path: engine/core/Log.h -> core.
second() {
  part=${1#*/}
  part=${part%%/*}
}

# "file:line:included path" for every include of engine/ or game/ in the
# files under a folder, in file order.
includes() {
  find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z |
    xargs -0 -r grep -nHE '^\s*#\s*include\s*"(engine|game)/' |
    sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)".*/\1:\2:\3/' || true
}

declare -A off_line
while IFS= read -r -d '' file; do
  second "$file"
  if [[ "$file" != engine/*/* || -z "${rank[$part]+x}" ]]; then
    report "$file: folder engine/$part is not on the layer line"
    off_line[$file]=1
  fi
done < <(find engine -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z)

while IFS=: read -r file number included; do
  [[ -n "${off_line[$file]+x}" ]] && continue
  second "$file"
  folder=$part
  second "$included"
  target=$part
  if [[ "$included" == game/* ]]; then
    report "$file:$number: the engine includes the game: $included"
  elif [[ "$included" != engine/*/* || -z "${rank[$target]+x}" ]]; then
    report "$file:$number: includes $included, which is on no layer"
  elif ((rank[$target] > rank[$folder])); then
    report "$file:$number: engine/$folder includes the higher layer engine/$target: $included"
  fi
done < <(includes engine)

while IFS=: read -r file number included; do
  folder=game
  [[ "$file" == game/*/* ]] && second "$file" && folder=$part
  at="$file:$number"
  if [[ "$included" == engine/testing/* ]]; then
    report "$at: the game includes the test driver: $included"
  elif [[ "$included" == engine/platform/*/* ]]; then
    report "$at: the game includes a platform implementation: $included"
  elif [[ "$included" == engine/* ]]; then
    [[ -n "${open[$included]+x}" ]] ||
      report "$at: the game includes $included, which the header index does not mark [game]"
  else
    target=game
    [[ "$included" == game/*/* ]] && second "$included" && target=$part
    if [[ "$target" == "$folder" ]]; then
      continue
    elif [[ "$target" == tools ]]; then
      report "$at: only app/ and tests/ include game/tools/: $included"
    elif [[ "$folder" == game ]]; then
      continue
    elif [[ "$folder" == data ]]; then
      report "$at: game/data includes another game folder: $included"
    elif [[ "$target" != data && -z "${allowed["$folder $target"]+x}" && -z "${allowed["$folder *"]+x}" ]]; then
      report "$at: game/$folder includes game/$target, which is not an allowed pair: $included"
    fi
  fi
done < <(includes game)

if ((problems > 0)); then
  echo "layer check: $problems include(s) against the layer line $LINE or the game's rules"
  exit 1
fi
echo "layer check: every include follows $LINE and the game's rules"
