#pragma once
// The one live instance of a persistent component type (the game manager,
// the sound manager, the timing utility, the screen and the alert manager):
// claimed like a per-scene controller's (SceneSingleton.h), and its scene
// object is then kept across scene loads. The slot reads as empty once the
// instance's component is destroyed (an engine shut down in a test, for
// example).

#include "game/services/SceneSingleton.h"

namespace game {

template <class T>
class PersistentSingleton {
 public:
  static T* Get() { return SceneSingleton<T>::Get(); }

  // Called from the component's Awake. True when `self` is the instance.
  static bool Claim(T& self) {
    if (!SceneSingleton<T>::Claim(self)) return false;
    self.gameObject().DontDestroyOnLoad();
    return true;
  }
};

}  // namespace game
