#!/usr/bin/env bash
# Renders the game's music from the ABC scores in tools/music/ to stereo
# 44.1 kHz Ogg Vorbis files in content/Resources/Audio/ (committed, so the game
# and its tests never need the synthesiser):
#   score.abc --abc2midi--> .mid --fluidsynth, FluidR3 GM--> .wav --sox--> .ogg
#
#   tools/make_music.sh               every score
#   tools/make_music.sh title_scene   only the named scores
#
# A score with a "% loop: N bars" line is a seamless loop. Its body is written
# as |: ... :| followed by its first bar once more, so the render plays it
# twice plus a bar; only the second pass is kept, cut at its bar lines, so the
# loop starts with what rings over from its own end and ends where its start
# follows. A score without that line is played once and rings out.
#
# Each track is levelled to about -18 LUFS integrated with its peak at most
# -3.5 dBFS (at most -3 after encoding). Installs abcmidi, fluidsynth,
# fluid-soundfont-gm, sox and ffmpeg through apt when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/abc_render.sh
source tools/abc_render.sh

SCORES=tools/music
OUT=content/Resources/Audio
TARGET_LUFS=-18
MAX_PEAK_DB=-3.5

# The value of the first "Field:" header line of a score.
header() { sed -n "s/^$1:[[:space:]]*//p" "$2" | head -n 1 | tr -d '[:space:]'; }

# Seconds of one bar: the metre (M:4/4) counted in the tempo's beat (Q:1/4=76).
bar_seconds() {
  local metre tempo
  metre=$(header M "$1")
  tempo=$(header Q "$1")
  awk -v m="$metre" -v q="$tempo" 'BEGIN {
    split(m, mm, "/"); split(q, qq, "="); split(qq[1], beat, "/")
    printf "%.9f", (mm[1] / mm[2]) / (beat[1] / beat[2]) * 60 / qq[2] }'
}

# The synthesiser starts notes on whole milliseconds and on 64-sample blocks,
# so a pass repeats sample for sample only when it lasts a whole number of
# both: a multiple of 0.64 s (e.g. 4/4 at 75 with a multiple of one bar,
# 3/4 at 60 with a multiple of 16 bars).
check_pass_length() {
  awk -v p="$2" 'BEGIN { k = p / 0.64; exit (k - int(k + 0.5)) ^ 2 > 1e-12 }' && return
  echo "$1: a pass of $2 s is not a multiple of 0.64 s, so the loop would not repeat exactly" >&2
  return 1
}

# The loop's start must sound like what follows its end in the continuous
# render: compares the first bar of the second pass with the bar after it.
check_seam() {
  local score=$1 wav=$2 start=$3 bar=$4 bar_samples
  bar_samples=$(awk -v b="$bar" -v r=$RATE 'BEGIN { printf "%d", b * r }')
  local difference signal
  difference=$(sox -V1 -m "$wav" -v -1 "|sox $wav -p trim ${start}s" -n trim "${start}s" "${bar_samples}s" stat 2>&1 |
    awk '/^RMS +amplitude/ { print $3 }')
  signal=$(sox "$wav" -n trim "${start}s" "${bar_samples}s" stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
  if awk -v d="$difference" -v s="$signal" 'BEGIN { exit !(d > s / 100) }'; then
    echo "$score: the loop's start differs from what follows its end (RMS $difference against $signal)" >&2
    return 1
  fi
}

# Integrated loudness (LUFS) and sample peak (dBFS) of a sound file.
loudness() { ffmpeg -nostats -hide_banner -i "$1" -af ebur128 -f null - 2>&1 | awk '/^ *I:/ { v = $2 } END { print v }'; }
peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }

render() {
  local name=$1 score="$SCORES/$1.abc" work=$2
  [ -f "$score" ] || { echo "$score: no such score" >&2; return 1; }
  local reverb
  reverb=$(sed -n 's/^% *reverb: *//p' "$score")
  render_abc "$score" "$work/$name.wav" "${reverb:-40 50 70}"

  local bars kept="$work/$name-kept.wav"
  bars=$(sed -n 's/^% *loop: *\([0-9]*\) *bars.*/\1/p' "$score")
  if [ -n "$bars" ]; then
    local pass
    pass=$(awk -v b="$bars" -v s="$(bar_seconds "$score")" 'BEGIN { printf "%.6f", b * s }')
    check_pass_length "$score" "$pass"
    local start
    start=$(awk -v p="$pass" -v r=$RATE 'BEGIN { printf "%d", p * r + 0.5 }')
    sox "$work/$name.wav" "$kept" trim "${start}s" "${start}s"
    check_seam "$score" "$work/$name.wav" "$start" "$(bar_seconds "$score")"
  else
    # Played once: drop the silence the synthesiser leaves after the last tail.
    sox "$work/$name.wav" "$kept" reverse silence 1 0.01 -90d fade t 0.5 reverse
  fi

  local lufs peak gain
  lufs=$(loudness "$kept")
  peak=$(peak_db "$kept")
  gain=$(awk -v l="$lufs" -v p="$peak" -v t=$TARGET_LUFS -v m=$MAX_PEAK_DB \
    'BEGIN { g = t - l; if (p + g > m) g = m - p; printf "%.2f", g }')
  sox "$kept" -C 4 "$OUT/$name.ogg" gain "$gain"
  echo "$OUT/$name.ogg: $(soxi -D "$OUT/$name.ogg") s, gain $gain dB, $(stat -c %s "$OUT/$name.ogg") bytes"
}

install_audio_tools
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
if [ $# -eq 0 ]; then
  for score in "$SCORES"/*.abc; do set -- "$@" "$(basename "$score" .abc)"; done
fi
for name in "$@"; do
  render "$name" "$WORK"
done
