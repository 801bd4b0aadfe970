#pragma once
// The one live instance of a persistent component type (the game manager,
// the sound manager, the timing utility, the screen and the alert manager).
// The first component of the type to wake claims the slot and its scene
// object is kept across scene loads; a later one destroys its own scene
// object. The slot holds a Ref, so it reads as empty once the instance's
// component is destroyed (an engine shut down in a test, for example).

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class PersistentSingleton {
 public:
  static T* Get() { return Slot().get(); }

  // Called from the component's Awake. True when `self` is the instance.
  static bool Claim(T& self) {
    if (T* live = Get(); live && live != &self) {
      engine::Destroy(&self.gameObject());
      return false;
    }
    Slot() = &self;
    self.gameObject().DontDestroyOnLoad();
    return true;
  }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace game
