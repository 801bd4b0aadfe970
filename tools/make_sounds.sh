#!/usr/bin/env bash
# Makes the game's sound effects from tiny ABC phrases on the General MIDI
# mallets and bells (celesta, glockenspiel, marimba, music box) through the
# same synthesiser as the music (tools/abc_render.sh), so effects and music
# are one family of sounds. Each effect is cut to its length with a soft
# 5 ms attack and a faded tail, and normalised to its peak level (-4 dBFS or
# lower, so under -3 after encoding), written as mono 44.1 kHz Ogg Vorbis to
# content/Resources/Audio/.
#
#   tools/make_sounds.sh            all effects
#   tools/make_sounds.sh select     only the named effects
#
# Effects: done, get_item, select, game_clear (the four built-in sound types),
# riddle_tap, text_tap, sound_logo. The music is made by tools/make_music.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/abc_render.sh
source tools/abc_render.sh

OUT=content/Resources/Audio

# name, length in seconds, peak in dBFS, then one "program|notes" per voice:
# a General MIDI program and its ABC notes (L:1/16 at quarter = 120, so a
# sixteenth lasts 0.125 s).
effect() {
  local name=$1 length=$2 peak=$3 score="$WORK/$1.abc" voice=0 part
  shift 3
  printf 'X:1\nT:%s\nM:4/4\nL:1/16\nQ:1/4=120\nK:C\n' "$name" >"$score"
  for part in "$@"; do
    voice=$((voice + 1))
    printf 'V:%d\n%%%%MIDI program %s\n%s |]\n' "$voice" "${part%%|*}" "${part#*|}" >>"$score"
  done
  render_abc "$score" "$WORK/$name.wav" "30 60 45"
  local tail
  tail=$(awk -v l="$length" 'BEGIN { printf "%.3f", l * 0.5 }')
  sox "$WORK/$name.wav" -c 1 -C 4 "$OUT/$name.ogg" trim 0 "$length" fade q 0.005 "$length" "$tail" norm "$peak"
  echo "$OUT/$name.ogg: $(soxi -D "$OUT/$name.ogg") s, $(stat -c %s "$OUT/$name.ogg") bytes"
}

# The four built-in sound types, then the keyed effects.
make_done() { effect "done" 0.45 -4 "8|e'/b'3"; }              # an event completed: a rising celesta chime
make_get_item() { effect get_item 0.48 -4 "9|c'/e'/g'/c''"; }  # an item gained: a bright glockenspiel run up
make_select() { effect select 0.22 -5 "12|g'2"; }               # a button press: one soft marimba note
make_game_clear() {                                              # the game cleared: a celesta chord rolled over a harp
  effect game_clear 2.6 -4 "8|c/e/g/b/d'/g'/ c''13" "46|[C,G,E]16"
}
make_riddle_tap() { effect riddle_tap 0.15 -6 "12|d''"; }       # a riddle part tapped: a short dry marimba knock
make_text_tap() { effect text_tap 0.12 -12 "10|g''"; }          # advancing a text: a tiny music-box tick
make_sound_logo() {                                              # the title logo: three glockenspiel bells over a music box
  effect sound_logo 2.4 -4 "9|g2 d'2 g'4 z8" "10|[G,D]16"
}

install_audio_tools
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
if [ $# -eq 0 ]; then
  set -- "done" get_item select game_clear riddle_tap text_tap sound_logo
fi
for name in "$@"; do
  "make_$name"
done
