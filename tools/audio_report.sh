#!/usr/bin/env bash
# Prints a table of figures for sound files (by default every clip in
# content/Resources/Audio/): length, channels and rate, integrated loudness,
# sample peak, and the levels at the seam of a loop: the RMS of the first and
# last 5 ms and the first and last samples (left channel, of 32768).
# A seamless loop has nearly equal figures at both ends.
#
#   tools/audio_report.sh [file.ogg...]
#
# Needs sox and ffmpeg (tools/make_music.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then set -- content/Resources/Audio/*.ogg; fi

# RMS of a stretch: file, then the trim arguments (start [length]).
rms() { sox "$1" -n trim "${@:2}" stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'; }
sample() { sox "$1" -t s16 - remix 1 trim "$2" 1s | od -An -td2 | tr -d ' '; }

printf '%-22s %8s %6s %8s %8s %9s %9s %7s %7s\n' \
  clip seconds format LUFS "peak dB" "rms head" "rms tail" first last
for file in "$@"; do
  lufs=$(ffmpeg -nostats -hide_banner -i "$file" -af ebur128 -f null - 2>&1 | awk '/^ *I:/ { v = $2 } END { print v }')
  peak=$(sox "$file" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  printf '%-22s %8.2f %6s %8s %8s %9s %9s %7s %7s\n' "$(basename "$file" .ogg)" "$(soxi -D "$file")" \
    "$(soxi -c "$file")x$(($(soxi -r "$file") / 1000))k" "$lufs" "$peak" \
    "$(rms "$file" 0 0.005)" "$(rms "$file" -0.005)" "$(sample "$file" 0)" "$(sample "$file" -1s)"
done
