/*
 * Owns the object trees and drives their components through waking, enabling, frame callbacks and
 * destruction. BeginFrame advances the clock that routines and Time read; EndFrame carries out the
 * destruction and the scene swap that callbacks could only request. Enabled components stand in
 * live_, which the update passes walk by index, so disabling one leaves a null there until
 * EndFrame closes the gaps. Component callbacks run through Guarded, which logs a std::exception
 * so that the remaining components still get their turn.
 */
#include "engine/core/World.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {
World* gCurrent = nullptr;

// Copies depth first and notes each original with its copy. Redirecting references is left to
// RemapTree, since a component may refer to a part of the tree that is copied later.
std::unique_ptr<GameObject> CloneTree(const GameObject& original, Remapper& remapper) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->layer = original.layer;
  copy->rect = original.rect;
  copy->SetActive(original.activeSelf());
  remapper.Add(&original, copy.get());
  for (auto& c : original.components()) {
    const TypeInfo* type = c->Type();
    if (!type || !type->clone)
      throw std::logic_error("can't copy " + original.Path() + ": a component type is not registered");
    auto cc = type->clone(*c);
    remapper.Add(c.get(), cc.get());
    copy->AddComponent(std::move(cc));
  }
  for (auto& child : original.children()) {
    auto childCopy = CloneTree(*child, remapper);
    copy->AdoptDetachedChild(std::move(childCopy));
  }
  return copy;
}

void RemapTree(GameObject& object, const Remapper& remapper) {
  for (auto& c : object.components())
    if (c->Type()) c->Type()->Remap(*c, remapper);
  for (auto& child : object.children()) RemapTree(*child, remapper);
}

// Takes `object` whatever its own flag says and stops at inactive children: an active object below
// an inactive one is left out. Parents come before their children. The result holds Refs because
// callbacks may destroy entries before their turn.
void CollectActiveSubtree(GameObject& object, std::vector<Ref<GameObject>>& out) {
  out.push_back(&object);
  for (auto& child : object.children())
    if (child->activeSelf()) CollectActiveSubtree(*child, out);
}

}  // namespace

World::World() {
  if (gCurrent) throw std::logic_error("only one World may exist at a time");
  gCurrent = this;
}

// Routines go first, while the components they may use still exist. gCurrent is cleared last, so
// the OnDisable and OnDestroy calls made here can still reach the world and its clock.
World::~World() {
  routines_.Clear();
  while (!roots_.empty()) DestroyNow(*roots_.back());
  roots_.clear();
  nextScene_.clear();
  gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

float Time::deltaTime() { return gCurrent ? gCurrent->Clock().deltaTime : 0.f; }
double Time::time() { return gCurrent ? gCurrent->Clock().time : 0.0; }
std::uint64_t Time::frameCount() { return gCurrent ? gCurrent->Clock().frameCount : 0; }

template <class F>
void World::Guarded(Component& c, const char* phase, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    std::string type = c.Type() ? c.Type()->name : "component";
    log::Error(std::string(phase) + " of " + type + " on " + c.gameObject().Path() + " failed: " + e.what());
  }
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  Remapper remapper;
  auto copy = CloneTree(original, remapper);
  // Must come before Adopt, which may run Awake and OnEnable: those should already see references
  // into the copy.
  RemapTree(*copy, remapper);
  return Adopt(std::move(copy), parent);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* raw = tree.get();
  raw->parent_ = parent;
  if (parent) parent->children_.push_back(std::move(tree));
  else roots_.push_back(std::move(tree));
  // Links the whole tree to the world before any callback runs. If the tree or its parent is
  // inactive, nothing wakes now; its components get Awake when an activation first reaches them.
  AttachTree(*raw, parent, this);
  if (raw->activeSelf_ && (!parent || parent->activeInHierarchy_)) OnActivated(*raw);
  return raw;
}

void World::AttachTree(GameObject& tree, GameObject* parent, World* world) {
  tree.world_ = world;
  tree.parent_ = parent;
  tree.activeInHierarchy_ = false;
  for (auto& child : tree.children_) AttachTree(*child, &tree, world);
}

// Hands ownership to the caller. The pointer is moved out before its slot is erased, so the erase
// destroys nothing.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() != &object) continue;
    auto owned = std::move(*it);
    list.erase(it);
    object.parent_ = nullptr;
    return owned;
  }
  throw std::logic_error("object not found under its parent: " + object.Path());
}

// For "Room/Door" each root named "Room" is asked for "Door", so a second "Room" is tried when the
// first has no such object. Without a slash the first root of that name is returned.
GameObject* World::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& root : roots_) {
    if (root->name != head) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Works from the top down, as each child reads its parent's fresh flag. An object moved out from
// under a dying parent loses the mark, unless Destroy was called on it or on something still above
// it.
void World::RefreshDestroying(GameObject& object) {
  object.pendingDestroy_ = (object.parent_ && object.parent_->pendingDestroy_) || object.destroyRequested_;
  for (auto& child : object.children_) RefreshDestroying(*child);
}

// destroyRequested_ marks only the object passed in, while pendingDestroy_ spreads to everything
// below it. Nothing is freed here; ProcessDestroyQueue does that.
void World::Destroy(GameObject* object) {
  // Queued even under a dying parent: it may be moved out before the end of the frame.
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->pendingDestroy_ = true;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  componentDestroyQueue_.push_back(component);
}

// Takes effect in SwapScene. A second call before then replaces the first, whose roots never enter
// the world and whose callback never runs.
void World::ScheduleSceneSwap(std::vector<std::unique_ptr<GameObject>> roots, std::function<void()> onSwapped) {
  sceneSwapPending_ = true;
  nextScene_ = std::move(roots);
  onSceneSwapped_ = std::move(onSwapped);
}

// -------------------------------------------------------------- lifecycle

void World::AwakeComponent(Component& c) {
  if (c.awake_) return;
  // Set before the call, so an Awake that leads back here does not run a second time.
  c.awake_ = true;
  Guarded(c, "Awake", [&] { c.Awake(); });
}

void World::EnableComponent(Component& c) {
  c.live_ = true;
  // Lets DisableComponent find the slot without a search. The entry is made before OnEnable, so an
  // OnEnable that disables the component has something to clear.
  c.liveIndex_ = live_.size();
  live_.push_back(&c);
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
  c.live_ = false;
  // Emptied and not erased, because an update pass may be walking the list. With A, B and C live,
  // disabling B leaves A, null, C, and C keeps index 2.
  if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) live_[c.liveIndex_] = nullptr;
  liveHoles_ = true;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::OnActivated(GameObject& object) {
  std::vector<Ref<GameObject>> affected;
  CollectActiveSubtree(object, affected);
  // All flags are set before the first callback, so an Awake that looks at another object of the
  // subtree finds it active.
  for (auto& o : affected) o->activeInHierarchy_ = true;
  for (auto& ref : affected) {
    // Callbacks may deactivate or destroy objects of the subtree.
    for (size_t i = 0; ref && ref->activeInHierarchy_ && i < ref->components_.size(); ++i) {
      Component& c = *ref->components_[i];
      if (c.pendingDestroy_) continue;
      AwakeComponent(c);
      // Checked after Awake, which may have disabled the component, deactivated the object or
      // already brought the component to life through a nested activation.
      if (ref && c.enabled_ && !c.live_ && ref->activeInHierarchy_) EnableComponent(c);
    }
  }
}

void World::OnDeactivated(GameObject& object) {
  std::vector<Ref<GameObject>> affected;
  CollectActiveSubtree(object, affected);
  for (auto& o : affected) {
    o->activeInHierarchy_ = false;
    // Raised for components that are not live too. The scheduler compares this number and ends
    // their routines, even if the object is active again by its next step.
    for (auto& c : o->components_) ++c->activationEpoch_;
  }
  for (auto& ref : affected)
    for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
      Component& c = *ref->components_[i];
      // Skipped if an earlier OnDisable has made the object active again.
      if (c.live_ && !ref->activeInHierarchy_) DisableComponent(c);
    }
}

// ------------------------------------------------------------ destruction

void World::DestroyNow(GameObject& object) {
  // Children first, then the object itself.
  for (size_t i = object.children_.size(); i-- > 0;) {
    // A child's callbacks may take siblings away as well, so the index is checked against the
    // present size.
    if (i >= object.children_.size()) continue;
    GameObject& child = *object.children_[i];
    for (auto& c : child.components_) ++c->activationEpoch_;
    DestroyNow(child);
  }
  object.pendingDestroy_ = true;
  // Inactive first, so nothing on the object comes alive again from its own
  // OnDisable or OnDestroy. By index: those callbacks may add components.
  object.activeInHierarchy_ = false;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    ++c.activationEpoch_;
    if (c.live_) DisableComponent(c);
  }
  // A separate pass, so the OnDisable calls are over before the first OnDestroy. A component that
  // never woke gets no OnDestroy, and destroyed_ prevents a second one.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.awake_ && !c.destroyed_) {
      c.destroyed_ = true;
      Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
  }
  // The object is freed when this local goes out of scope, so callers must not use their reference
  // afterwards.
  auto owned = Detach(object);
}

void World::DestroyComponentNow(Component& c) {
  ++c.activationEpoch_;
  if (c.live_) DisableComponent(c);
  if (c.awake_ && !c.destroyed_) {
    c.destroyed_ = true;
    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  auto& list = c.owner_->components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Works in batches, because an OnDestroy may queue more; the loop ends when both queues are empty.
// If a parent and then its child were queued, the parent takes the child with it, hence the test
// of each entry.
void World::ProcessDestroyQueue() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : components)
      if (c) DestroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objects)
      if (o) DestroyNow(*o);
  }
}

void World::SwapScene() {
  if (!sceneSwapPending_) return;
  sceneSwapPending_ = false;
  ++scenesSwapped_;
  // Taken first: an OnDestroy or Awake below may schedule the next swap.
  auto roots = std::move(nextScene_);
  nextScene_.clear();
  auto done = std::move(onSceneSwapped_);
  onSceneSwapped_ = nullptr;
  for (size_t i = roots_.size(); i-- > 0;) {
    if (i >= roots_.size()) continue;
    if (!roots_[i]->surviveLoad_) Destroy(roots_[i].get());
  }
  ProcessDestroyQueue();
  // Every new root is in the world before the first of them wakes.
  std::vector<Ref<GameObject>> added;
  for (auto& r : roots) {
    added.push_back(r.get());
    roots_.push_back(std::move(r));
    AttachTree(*roots_.back(), nullptr, this);
  }
  // The callbacks of an earlier root may have destroyed this one, moved it under another object or
  // already activated it.
  for (auto& root : added)
    if (root && root->activeSelf_ && !root->activeInHierarchy_ && !root->parent_) OnActivated(*root);
  if (done) done();
}

// ----------------------------------------------------------------- frames

void World::BeginFrame(float deltaTime) {
  ++clock_.frameCount;
  clock_.deltaTime = deltaTime;
  clock_.time += deltaTime;
  // Runs after the clock has moved, so posted work sees the new frame's time and number.
  DrainPosted();
}

void World::RunUpdates() {
  // Components enabled during this pass land behind `count` and get their Start in a later one.
  // The list is read by index because it may grow and slots may turn null meanwhile.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (!c || c->started_) continue;
    // Set before the call: a Start that throws is not repeated, and the component still gets its
    // updates.
    c->started_ = true;
    Guarded(*c, "Start", [&] { c->Start(); });
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->started_) Guarded(*c, "Update", [&] { c->Update(); });
  }
}

void World::RunRoutines() { routines_.Step(clock_.frameCount, clock_.deltaTime); }

void World::RunLateUpdates() {
  // Counted afresh, so it can include components enabled since RunUpdates; started_ leaves those
  // out until they have had their Start.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->started_) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
  }
}

void World::EndFrame() {
  ProcessDestroyQueue();
  SwapScene();
  // Done last, as destruction and the swap leave gaps too. The indices must be renumbered with the
  // list: after A, null, C closes up, C moves from 2 to 1, and DisableComponent relies on that.
  if (liveHoles_) {
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    liveHoles_ = false;
  }
}

void World::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void World::DrainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    // Taken under the lock but run outside it, so work may itself call Post; what it adds waits
    // for the next drain.
    work.swap(posted_);
  }
  for (auto& w : work) {
    try {
      w();
    } catch (const std::exception& e) {
      log::Error(std::string("posted work failed: ") + e.what());
    }
  }
}

size_t World::LiveComponentCount() const {
  size_t n = 0;
  for (auto* c : live_) n += c != nullptr;
  return n;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  return World::Current()->Instantiate(original, parent);
}
void Destroy(GameObject* object) {
  if (World* w = World::Current()) w->Destroy(object);
}
void Destroy(Component* component) {
  if (World* w = World::Current()) w->Destroy(component);
}

}  // namespace engine
