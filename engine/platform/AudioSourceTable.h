/*
 * Stores each source in a map under an id counted up from 1, and looks it up again by that id.
 * Removing a source does not give its id back to the next Add.
 */
#pragma once
// The sources a back end keeps, by the ids it hands out.

#include <map>
#include <utility>

#include "engine/platform/AudioBackend.h"

namespace engine {

template <class Source>
class AudioSourceTable {
 public:
  AudioSourceId Add(Source source) {
    const AudioSourceId id = nextId_++;
    sources_.emplace(id, std::move(source));
    return id;
  }
  void Remove(AudioSourceId id) { sources_.erase(id); }
  // The pointer stays valid while other sources come and go, since map nodes do not move, but not
  // after Remove(id).
  Source* Find(AudioSourceId id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
  }
  const Source* Find(AudioSourceId id) const { return const_cast<AudioSourceTable*>(this)->Find(id); }

  auto begin() { return sources_.begin(); }
  auto end() { return sources_.end(); }

 private:
  std::map<AudioSourceId, Source> sources_;
  AudioSourceId nextId_ = 1;
};

}  // namespace engine
