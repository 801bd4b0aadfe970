# shellcheck shell=bash
# Shared by tools/make_music.sh and tools/make_sounds.sh (sourced, not run):
# installs the synthesiser tools and renders an ABC score to a WAV file.

FONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
RATE=44100

# Installs abcmidi, fluidsynth, the FluidR3 GM sound font, sox and ffmpeg
# through apt when any is missing.
install_audio_tools() {
  local packages=(abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-all ffmpeg) missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Renders score.abc to a stereo 24-bit WAV with sox's reverb:
# score, output wav, reverb arguments (reverberance, HF damping, room scale).
# The synthesis is dry: fluidsynth's own reverb and chorus drift over time, so
# two passes of the same notes would differ; sox's reverb does not.
render_abc() {
  local score=$1 wav=$2 reverb=$3 midi="${2%.wav}.mid" dry="${2%.wav}-dry.wav"
  # Bar-length and voice-length mismatches are warnings in abc2midi: treat them as errors.
  local messages
  messages=$(abc2midi "$score" -o "$midi" 2>&1 | grep -E -i 'warning|error' || true)
  if [ -n "$messages" ]; then
    echo "$score:" >&2
    echo "$messages" >&2
    return 1
  fi
  fluidsynth -ni -q -R 0 -C 0 -O float -T wav -F "$dry" -r $RATE "$FONT" "$midi" >/dev/null
  # shellcheck disable=SC2086
  sox -V1 "$dry" -b 24 "$wav" reverb $reverb
}
