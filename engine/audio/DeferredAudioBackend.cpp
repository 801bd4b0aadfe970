/*
 * Queues audio calls as closures until a back end is ready, then replays them in order and
 * forwards directly from there on. Update drives the change: it launches the opening, polls
 * `opened_` and takes over. The queue, the id maps and `target_` have no lock and belong to the
 * calling thread; the opener thread hands over its result through `opened_`.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include <exception>

namespace engine {

DeferredAudioBackend::DeferredAudioBackend(Starter start, Opener open, Fallback fallback)
    : start_(std::move(start)), open_(std::move(open)), fallback_(std::move(fallback)) {}

DeferredAudioBackend::~DeferredAudioBackend() {
  // The thread writes to this object's members, and destroying a joinable std::thread would end
  // the program.
  if (opener_.joinable()) opener_.join();
}

void DeferredAudioBackend::Forward(Call call) {
  if (target_) {
    call(*target_);
  } else {
    pending_.push_back(std::move(call));
  }
}

AudioSourceId DeferredAudioBackend::AddSource(const std::string& label, float volume) {
  const AudioSourceId id = nextId_++;
  if (!target_) playingMeanwhile_[id] = false;
  // The caller gets our id at once; the target's id is known only when this runs. Replay in order
  // puts it before any call that needs TargetId, which throws for an unknown id.
  Forward([this, id, label, volume](AudioBackend& b) { targetIds_[id] = b.AddSource(label, volume); });
  return id;
}

void DeferredAudioBackend::RemoveSource(AudioSourceId id) {
  playingMeanwhile_.erase(id);
  Forward([this, id](AudioBackend& b) {
    b.RemoveSource(TargetId(id));
    targetIds_.erase(id);
  });
}

void DeferredAudioBackend::Play(AudioSourceId id, const AudioClipData& clip, bool loop) {
  // One-shots leave this entry alone; only the source's own clip counts as playing.
  if (auto it = playingMeanwhile_.find(id); it != playingMeanwhile_.end()) it->second = clip.IsPlayable();
  Forward([this, id, clip, loop](AudioBackend& b) { b.Play(TargetId(id), clip, loop); });
}

void DeferredAudioBackend::PlayOneShot(AudioSourceId id, const AudioClipData& clip, float volumeScale) {
  // The clip is captured by value because the caller's reference may be gone by the time of the
  // replay.
  Forward([this, id, clip, volumeScale](AudioBackend& b) { b.PlayOneShot(TargetId(id), clip, volumeScale); });
}

void DeferredAudioBackend::Stop(AudioSourceId id) {
  if (auto it = playingMeanwhile_.find(id); it != playingMeanwhile_.end()) it->second = false;
  Forward([this, id](AudioBackend& b) { b.Stop(TargetId(id)); });
}

void DeferredAudioBackend::SetVolume(AudioSourceId id, float volume) {
  Forward([this, id, volume](AudioBackend& b) { b.SetVolume(TargetId(id), volume); });
}

bool DeferredAudioBackend::IsPlaying(AudioSourceId id) const {
  if (target_) {
    auto it = targetIds_.find(id);
    return it != targetIds_.end() && target_->IsPlaying(it->second);
  }
  auto it = playingMeanwhile_.find(id);
  return it != playingMeanwhile_.end() && it->second;
}

void DeferredAudioBackend::Prepare(const AudioClipData& clip) {
  Forward([clip](AudioBackend& b) { b.Prepare(clip); });
}

void DeferredAudioBackend::SetPaused(bool paused) {
  Forward([paused](AudioBackend& b) { b.SetPaused(paused); });
}

void DeferredAudioBackend::Update() {
  if (!target_) {
    if (++updates_ == 2) BeginOpening();
    // Pairs with the release store in the opener, making `openedBackend_` and `failure_` visible
    // here.
    if (!opened_.load(std::memory_order_acquire)) return;
    TakeOver();
  }
  target_->Update();
}

void DeferredAudioBackend::BeginOpening() {
  try {
    start_();
  } catch (const std::exception& e) {
    failure_ = e.what();
    // No thread was started, so the same Update goes on to the fallback.
    opened_ = true;
    return;
  }
  opener_ = std::thread([this] {
    try {
      openedBackend_ = open_();
    } catch (const std::exception& e) {
      failure_ = e.what();
    }
    opened_.store(true, std::memory_order_release);
  });
}

void DeferredAudioBackend::TakeOver() {
  if (opener_.joinable()) opener_.join();
  // `target_` must be set before the replay, which runs on it.
  target_ = openedBackend_ ? std::move(openedBackend_) : fallback_(failure_);
  for (Call& call : pending_) call(*target_);
  pending_.clear();
  playingMeanwhile_.clear();
}

}  // namespace engine
