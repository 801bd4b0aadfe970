#pragma once
// The running scene graph: root objects, component lifecycle, the per-frame
// update lists, the routine scheduler, end-of-frame destruction and the
// clock. One world exists at a time (World::Current()).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // --- objects ---
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of `original` (a template or a live object) under `parent`;
  // references that pointed inside the original point into the copy.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Takes a detached object tree (made by the scene loader) into the world.
  GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  // Destruction takes effect at the end of the frame, children first.
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // An object by its path from a root ("Canvas/Panel/Button").
  GameObject* Find(std::string_view path) const;

  // Replaces, at the end of the current frame, every root that does not
  // survive scene loads by the given roots.
  void ScheduleSceneSwap(std::vector<std::unique_ptr<GameObject>> roots, std::function<void()> onSwapped = {});
  bool SceneSwapPending() const { return sceneSwapPending_; }
  // Scene swaps done so far (what a scene's resources can be counted by).
  std::uint64_t ScenesSwapped() const { return scenesSwapped_; }

  // --- frame phases, called by the engine in this order ---
  void BeginFrame(float deltaTime);
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();
  void EndFrame();

  // --- clock and routines ---
  const FrameClock& Clock() const { return clock_; }
  RoutineScheduler& Routines() { return routines_; }

  // --- work from other threads, run at the start of the next frame ---
  void Post(std::function<void()> work);

  size_t LiveComponentCount() const;

 private:
  friend class GameObject;
  friend class Component;

  void AttachTree(GameObject& tree, GameObject* parent, World* world);
  void OnActivated(GameObject& object);
  void OnDeactivated(GameObject& object);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void AwakeComponent(Component& c);
  // After a move: an object is going away when it or an ancestor was destroyed.
  void RefreshDestroying(GameObject& object);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void ProcessDestroyQueue();
  void SwapScene();
  void DrainPosted();
  std::unique_ptr<GameObject> Detach(GameObject& object);

  template <class F>
  void Guarded(Component& c, const char* phase, F&& call);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;
  bool liveHoles_ = false;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  RoutineScheduler routines_;
  FrameClock clock_;

  bool sceneSwapPending_ = false;
  std::vector<std::unique_ptr<GameObject>> nextScene_;
  std::uint64_t scenesSwapped_ = 0;
  std::function<void()> onSceneSwapped_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

// Shorthands on the current world.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
