#!/usr/bin/env bash
# Prints a table of figures for sound files (by default every clip in
# content/Resources/Audio/): length, channels and rate, integrated loudness
# (LUFS, for clips of 0.4 s or more), sample peak (dBFS), and the levels at
# the seam of a loop: the RMS of the first and last 5 ms, the first and last
# samples (left channel, of 32768), the step between them (what a loop jumps
# at its seam) and, for comparison, the RMS of the steps between neighbouring
# samples over the whole clip. A seamless loop has nearly equal levels at both
# ends and a seam step no larger than its ordinary steps.
#
#   tools/audio_report.sh [file.ogg...]
#
# Needs sox and ffmpeg (tools/make_music.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then set -- content/Resources/Audio/*.ogg; fi

# A figure of sox's stat effect over a stretch: file, figure name, trim arguments.
stat_of() { sox "$1" -n remix 1 trim "${@:3}" stat 2>&1 | awk -v f="$2" '$0 ~ "^" f { print $NF }'; }
sample() { sox "$1" -t s16 - remix 1 trim "$2" 1s | od -An -td2 | tr -d ' '; }

printf '%-20s %7s %6s %6s %7s %8s %8s %6s %6s %5s %8s\n' \
  clip seconds format LUFS peak "rms 5ms" "rms end" first last step "rms step"
for file in "$@"; do
  lufs=$(ffmpeg -nostats -hide_banner -i "$file" -af ebur128 -f null - 2>&1 | awk '/^ *I:/ { v = $2 } END { print v }')
  # Integrated loudness is measured over 400 ms blocks: a shorter clip has none.
  if awk -v s="$(soxi -D "$file")" 'BEGIN { exit !(s < 0.4) }'; then lufs="-"; fi
  peak=$(sox "$file" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  first=$(sample "$file" 0)
  last=$(sample "$file" -1s)
  steps=$(stat_of "$file" "RMS +delta" 0 | awk '{ printf "%.0f", $1 * 32768 }')
  printf '%-20s %7.2f %6s %6s %7s %8.5f %8.5f %6s %6s %5s %8s\n' "$(basename "$file" .ogg)" "$(soxi -D "$file")" \
    "$(soxi -c "$file")x$(($(soxi -r "$file") / 1000))k" "$lufs" "$peak" \
    "$(stat_of "$file" "RMS +amplitude" 0 0.005)" "$(stat_of "$file" "RMS +amplitude" -0.005)" \
    "$first" "$last" "$(( first > last ? first - last : last - first ))" "$steps"
done
