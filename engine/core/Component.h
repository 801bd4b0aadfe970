#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle (see docs/ARCHITECTURE.md for the full order):
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (at the start of the next frame)
//   Update     every frame while active and enabled
//   LateUpdate every frame after all updates and routines
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when its object is destroyed, if it was awoken

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class ContentReport;
class GameObject;
class World;
class RoutineScheduler;
struct TypeInfo;

class Component : public Object {
 public:
  Component() = default;
  // Copies keep the data and the enabled flag, never the lifecycle state.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  World* world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live_; }
  bool IsAwake() const { return awake_; }

  // The registered type of this component (set when created by type).
  const TypeInfo* Type() const { return type_; }

  // Runs the routine's first step now; later steps run once per frame after
  // the updates. The routine ends when this object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  // Reports what is wrong in this component's own scene data; nothing here.
  // Called on detached object trees by the content check, and by components
  // that check themselves at run time.
  virtual void CheckContent(ContentReport&) const {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;
  friend struct TypeInfo;

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  size_t liveIndex_ = 0;
  // Bumped whenever the component's object leaves the hierarchy's active
  // part; routines started before that no longer resume.
  unsigned activationEpoch_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
