#pragma once
// The one live instance of a per-scene controller type (views, gating,
// inventory, the main scene). The first component of the type to wake claims
// the slot; a later one destroys its own scene object while the first lives.
// The slot holds a Ref, so it reads as empty once its scene is gone, and a
// new scene's instance is never refused because of a dead one.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class SceneSingleton {
 public:
  static T* Get() { return Slot().get(); }

  // Called from the component's Awake. True when `self` is the instance.
  static bool Claim(T& self) {
    if (T* live = Get(); live && live != &self) {
      engine::Destroy(&self.gameObject());
      return false;
    }
    Slot() = &self;
    return true;
  }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace game
