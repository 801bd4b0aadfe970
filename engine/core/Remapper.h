#pragma once
// Maps the objects and components of an original tree to their copies while
// the tree is cloned, so that references into the original can be pointed
// into the copy.

#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class Remapper {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
