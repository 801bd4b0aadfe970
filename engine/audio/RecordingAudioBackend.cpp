/*
 * Simulates playback against a clock and logs each sound in sounds_, which only grows. A source
 * holds indices into that log for its sounds still in progress. Play, PlayOneShot and Stop change
 * the log at once, while sounds that run out are noticed only in Update, so IsPlaying can stay
 * true past a clip's end until Update runs.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>


namespace engine {

RecordingAudioBackend::RecordingAudioBackend(std::function<FrameClock()> clock) : clock_(std::move(clock)) {}

std::vector<RecordedSound> RecordingAudioBackend::Playing() const {
  std::vector<RecordedSound> playing;
  for (auto& s : sounds_)
    if (s.playing) playing.push_back(s);
  return playing;
}

AudioSourceId RecordingAudioBackend::AddSource(const std::string& label, float volume) {
  return sources_.Add({label, volume, {}});
}

void RecordingAudioBackend::RemoveSource(AudioSourceId source) {
  // Ends the sounds while the source can still be found; their log entries remain after the source
  // is gone.
  Stop(source);
  sources_.Remove(source);
}

void RecordingAudioBackend::Play(AudioSourceId id, const AudioClipData& clip, bool loop) {
  Source* source = sources_.Find(id);
  if (!source) return;
  // Replaces only the source's own sound; its one-shots play on. A clip that is not playable still
  // ends the old sound but starts none.
  for (size_t sound : source->playing)
    if (!sounds_[sound].oneShot) End(sound, true);
  std::erase_if(source->playing, [this](size_t sound) { return !sounds_[sound].playing; });
  if (clip.IsPlayable()) source->playing.push_back(Start(*source, clip, 1, loop, false));
}

void RecordingAudioBackend::PlayOneShot(AudioSourceId id, const AudioClipData& clip, float volumeScale) {
  Source* source = sources_.Find(id);
  if (source && clip.IsPlayable()) source->playing.push_back(Start(*source, clip, volumeScale, false, true));
}

void RecordingAudioBackend::Stop(AudioSourceId id) {
  Source* source = sources_.Find(id);
  if (!source) return;
  for (size_t sound : source->playing) End(sound, true);
  source->playing.clear();
}

void RecordingAudioBackend::SetVolume(AudioSourceId id, float volume) {
  Source* source = sources_.Find(id);
  if (!source) return;
  source->volume = volume;
  // Each sound keeps its own scale: a one-shot at scale 0.5 on a source set to 0.8 goes to 0.4.
  // The starting volume in the log is left alone.
  for (size_t sound : source->playing) sounds_[sound].currentVolume = volume * sounds_[sound].volumeScale;
}

bool RecordingAudioBackend::IsPlaying(AudioSourceId id) const {
  const Source* source = sources_.Find(id);
  return source && std::any_of(source->playing.begin(), source->playing.end(),
                               [this](size_t sound) { return sounds_[sound].playing && !sounds_[sound].oneShot; });
}

void RecordingAudioBackend::Update() { EndFinished(); }

size_t RecordingAudioBackend::Start(Source& source, const AudioClipData& clip, float volumeScale, bool loop, bool oneShot) {
  const FrameClock now = clock_();
  RecordedSound s;
  s.source = source.label;
  s.clip = clip.name;
  s.clipLength = clip.length;
  s.volumeScale = volumeScale;
  s.volume = s.currentVolume = source.volume * volumeScale;
  s.loop = loop;
  s.oneShot = oneShot;
  s.startTime = now.time;
  s.startFrame = now.frameCount;
  sounds_.push_back(std::move(s));
  // An index stays valid when the vector reallocates, which a pointer would not.
  return sounds_.size() - 1;
}

void RecordingAudioBackend::End(size_t sound, bool stopped) {
  RecordedSound& s = sounds_[sound];
  // A sound ends once; a second call must not overwrite its recorded end.
  if (!s.playing) return;
  const FrameClock now = clock_();
  s.playing = false;
  s.stopped = stopped;
  // A sound that ran out is dated by its length, not by when that was noticed: started at 2.0 with
  // length 0.5 and found at 2.52, it gets endTime 2.5, but endFrame is the current frame.
  s.endTime = stopped ? now.time : s.startTime + s.clipLength;
  s.endFrame = now.frameCount;
}

// Sounds that do not loop end once their clip's length has passed.
void RecordingAudioBackend::EndFinished() {
  const double now = clock_().time;
  for (auto& [id, source] : sources_) {
    for (size_t sound : source.playing) {
      const RecordedSound& s = sounds_[sound];
      if (s.playing && !s.loop && now >= s.startTime + s.clipLength) End(sound, false);
    }
    // Removal waits until the loop above is over, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(source.playing, [this](size_t sound) { return !sounds_[sound].playing; });
  }
}

}  // namespace engine
