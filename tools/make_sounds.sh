#!/usr/bin/env bash
# Generates the game's sound effects with sox: soft marimba and bell plucks
# with natural decay, gentle chords and a little reverb, written as small mono
# Ogg Vorbis files to content/Resources/Audio/. The music is composed and
# rendered by tools/make_music.sh.
#
#   tools/make_sounds.sh            all clips
#   tools/make_sounds.sh select     only the named clips
#
# Sound effects: done, get_item, select, game_clear (the four built-in sound
# types), riddle_tap, text_tap, sound_logo.
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=content/Resources/Audio
RATE=44100
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
# Frequency of a MIDI note number (69 = A4 = 440 Hz).
hz() { calc "440 * 2 ^ (($1 - 69) / 12)"; }

# One sine partial: freq, length, gain, at start, into file; a fast attack
# and a logarithmic (close to exponential) decay over its whole length.
partial() {
  local freq=$1 len=$2 gain=$3 start=$4 file=$5
  sox -n -r $RATE -c 1 "$file" synth "$len" sine "$freq" \
    fade l 0.004 "$len" "$(calc "$len - 0.004")" vol "$gain" pad "$start" 0
}

# Mixes the given files into the first argument, each at half gain so that
# the sum stays clear of clipping (every clip is normalised at the end).
mix() {
  local out=$1
  shift
  if [ $# -eq 1 ]; then
    cp "$1" "$out"
    return
  fi
  local inputs=()
  for f in "$@"; do inputs+=(-v 0.5 "$f"); done
  sox -m "${inputs[@]}" "$out"
}

NOTE_ID=0
NOTES=()
# A marimba-like note: fundamental, a fourth partial at four times the
# frequency that dies quickly, and a faint tenth partial for the mallet.
# midi, start seconds, length seconds, gain.
marimba() {
  local f len=$3 gain=$4 start=$2
  f=$(hz "$1")
  local base="$WORK/n$((NOTE_ID++))"
  partial "$f" "$len" "$gain" "$start" "$base-1.wav"
  partial "$(calc "$f * 3.99")" "$(calc "$len * 0.22")" "$(calc "$gain * 0.28")" "$start" "$base-2.wav"
  local files=("$base-1.wav" "$base-2.wav")
  if awk "BEGIN { exit !($f * 9.9 < 9000) }"; then
    partial "$(calc "$f * 9.9")" "$(calc "$len * 0.06")" "$(calc "$gain * 0.08")" "$start" "$base-3.wav"
    files+=("$base-3.wav")
  fi
  mix "$base.wav" "${files[@]}"
  NOTES+=("$base.wav")
}

# A bell: inharmonic partials with long, staggered decays.
bell() {
  local f len=$3 gain=$4 start=$2
  f=$(hz "$1")
  local base="$WORK/n$((NOTE_ID++))"
  partial "$f" "$len" "$gain" "$start" "$base-1.wav"
  partial "$(calc "$f * 2.0")" "$(calc "$len * 0.7")" "$(calc "$gain * 0.45")" "$start" "$base-2.wav"
  partial "$(calc "$f * 2.76")" "$(calc "$len * 0.45")" "$(calc "$gain * 0.3")" "$start" "$base-3.wav"
  partial "$(calc "$f * 5.4")" "$(calc "$len * 0.2")" "$(calc "$gain * 0.12")" "$start" "$base-4.wav"
  mix "$base.wav" "$base-1.wav" "$base-2.wav" "$base-3.wav" "$base-4.wav"
  NOTES+=("$base.wav")
}

# A soft pad chord: detuned sines with slow swell and release.
# start, length, gain, midi notes...
pad_chord() {
  local start=$1 len=$2 gain=$3
  shift 3
  local base="$WORK/n$((NOTE_ID++))" files=() i=0 f
  for m in "$@"; do
    f=$(hz "$m")
    sox -r $RATE -c 2 -n "$base-$i.wav" synth "$len" sine "$f" sine "$(calc "$f * 1.003")" \
      remix - fade q "$(calc "$len * 0.35")" "$len" "$(calc "$len * 0.45")" vol "$gain" pad "$start" 0
    files+=("$base-$i.wav")
    i=$((i + 1))
  done
  mix "$base.wav" "${files[@]}"
  NOTES+=("$base.wav")
}

# Mixes the collected notes, lets them ring out into the reverb for `tail`
# seconds and writes one clip; resets the notes.
# name, reverb amount (0-100), tail seconds, effects after normalising...
finish_clip() {
  local name=$1 reverb=$2 tail=$3
  shift 3
  mix "$WORK/mix.wav" "${NOTES[@]}"
  sox "$WORK/mix.wav" "$WORK/wet.wav" gain -6 pad 0 "$tail" reverb "$reverb" 50 70 norm -4 reverse fade t 0.08 reverse "$@"
  encode "$WORK/wet.wav" "$name"
  NOTES=()
}

encode() {
  sox "$1" -r 22050 -c 1 -C 0 "$OUT/$2.ogg"
  echo "$OUT/$2.ogg: $(stat -c %s "$OUT/$2.ogg") bytes"
}

make_done() {  # an event completed: a rising two-note chime
  marimba 76 0 1.2 0.8
  marimba 83 0.12 1.6 0.7
  finish_clip "done" 45 0.6
}

make_get_item() {  # an item gained: a bright upward arpeggio
  local t=0 m
  for m in 72 76 79 84; do
    marimba "$m" "$t" 1.0 0.7
    t=$(calc "$t + 0.07")
  done
  bell 88 0.28 1.4 0.35
  finish_clip get_item 40 0.6
}

make_select() {  # a button press: one short soft pluck
  marimba 79 0 0.35 0.8
  finish_clip select 20 0.15
}

make_game_clear() {  # the game cleared: a warm major-ninth chord rolled up
  pad_chord 0 3.2 0.25 48 55 64 71 74
  local t=0 m
  for m in 60 64 67 71 74 79; do
    marimba "$m" "$t" 2.2 0.6
    t=$(calc "$t + 0.11")
  done
  bell 84 0.8 2.6 0.4
  finish_clip game_clear 60 1.2
}

make_riddle_tap() {  # a tap on a riddle part: a dry wooden knock
  marimba 86 0 0.16 0.8
  finish_clip riddle_tap 10 0.1
}

make_text_tap() {  # advancing a text: a tiny quiet pluck
  marimba 91 0 0.1 0.5
  finish_clip text_tap 10 0.08 vol 0.6
}

make_sound_logo() {  # the title logo: three bells and a soft swell
  pad_chord 0 2.6 0.2 55 62 71
  bell 79 0.05 2.4 0.6
  bell 86 0.35 2.2 0.45
  bell 91 0.65 2.0 0.35
  finish_clip sound_logo 60 1.0
}

if [ $# -eq 0 ]; then
  set -- "done" get_item select game_clear riddle_tap text_tap sound_logo
fi
for name in "$@"; do
  "make_$name"
done
