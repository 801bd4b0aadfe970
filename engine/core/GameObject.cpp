/*
 * Keeps the object tree and each object's components, where a parent's list or the world's root
 * list owns the object and parent_ points back up. Changes of parent or active flag are applied to
 * the tree first, and the world is told only when the object's effective activity changes. Objects
 * outside a world can be built and searched, but not reparented.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

GameObject::~GameObject() = default;

size_t GameObject::SiblingIndex() const {
  if (!parent_) {
    if (!world_) return 0;
    auto& roots = world_->roots_;
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return i;
    return 0;
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  size_t from = SiblingIndex();
  // The index is the final position, because the object is taken out before it is put back. In A,
  // B, C, moving A to 1 leaves B, C and then gives B, A, C; an index of 9 is cut to 2.
  index = std::min(index, list.size() - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<long>(from));
  list.insert(list.begin() + static_cast<long>(index), std::move(self));
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  // Checked before anything moves, so a refused call leaves the tree as it was.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) throw std::logic_error("SetParent would make " + Path() + " its own ancestor");
  if (!world_) {
    // Template trees are rearranged only while they are being built.
    throw std::logic_error("SetParent on an object outside the world: " + Path());
  }
  World& w = *world_;
  bool wasActive = activeInHierarchy_;
  // From here self owns this object, so it has to enter a list before the world is notified.
  auto self = w.Detach(*this);
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(std::move(self));
  else w.roots_.push_back(std::move(self));
  // The destroying mark can come from an ancestor, so it is worked out again when either side of
  // the move carries it.
  if (pendingDestroy_ || (newParent && newParent->pendingDestroy_)) w.RefreshDestroying(*this);
  bool nowActive = activeSelf_ && (!newParent || newParent->activeInHierarchy_);
  if (wasActive && !nowActive) w.OnDeactivated(*this);
  else if (!wasActive && nowActive) w.OnActivated(*this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!world_) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  // Under an inactive parent the object stays inactive either way, so only its own flag changes.
  if (!parentActive) return;
  if (active) world_->OnActivated(*this);
  else world_->OnDeactivated(*this);
}

void GameObject::AdoptDetachedChild(std::unique_ptr<GameObject> child) {
  if (world_) throw std::logic_error("AdoptDetachedChild on a live object: " + Path());
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void GameObject::DontDestroyOnLoad() {
  if (parent_ && world_) SetParent(nullptr);
  surviveLoad_ = true;
}

bool GameObject::ComponentPendingDestroy(const Component* c) { return c->pendingDestroy_; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  // typeid on the dereferenced pointer gives the most derived type. An unregistered type leaves
  // type_ null, and the lookup by TypeInfo then skips this component.
  if (!raw->type_) raw->type_ = Registry::Instance().Find(std::type_index(typeid(*raw)));
  components_.push_back(std::move(component));
  if (world_ && activeInHierarchy_) {
    world_->AwakeComponent(*raw);
    // Waking can run component code that changes these states, so they are read again to avoid
    // enabling twice or enabling an inactive object.
    if (raw->enabled_ && activeInHierarchy_ && !raw->live_ && raw->owner_ == this) world_->EnableComponent(*raw);
  }
  return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) throw std::logic_error("component type " + type.name + " cannot be created (abstract)");
  auto c = type.create();
  c->type_ = &type;
  return Attach(std::move(c));
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->type_ && c->type_->IsA(type) && !c->pendingDestroy_) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  // "Panel/Button" first selects Panel, then looks for Button inside it. The first child with a
  // matching name wins, without backtracking to a later namesake; an empty path returns this
  // object.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : current->children_)
      if (c->name == head) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

}  // namespace engine
