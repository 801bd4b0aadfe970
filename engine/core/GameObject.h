#pragma once
// A scene object: a name, a place in the hierarchy, an active flag, a layer,
// a layout rectangle and components. Objects live in a World (the running
// scene graph) or, as object templates, outside of any world.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Component;
class World;
struct TypeInfo;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;
  RectTransform rect;

  World* world() const { return world_; }
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return children_[i].get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  // Moves this object under a new parent (nullptr: a root of its world),
  // at the end of the new parent's children.
  void SetParent(GameObject* newParent);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Builds a detached tree (a template being read): appends a child.
  // Only for objects outside any world.
  void AdoptDetachedChild(std::unique_ptr<GameObject> child);

  // Survives scene loads (only roots can; a child is moved to the root).
  void DontDestroyOnLoad();
  bool survivesSceneLoad() const { return surviveLoad_; }
  bool IsDestroying() const { return pendingDestroy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(const TypeInfo& type);
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  // Components queued for destruction are left out.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentPendingDestroy(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentPendingDestroy(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  Component* GetComponent(const TypeInfo& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // A descendant by a "/"-separated path of names ("Panel/Button").
  GameObject* Find(std::string_view path) const;
  // The names from the root down to this object, joined with "/".
  std::string Path() const;

 private:
  friend class World;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentPendingDestroy(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  static bool ComponentPendingDestroy(const Component* c);
  Component* Attach(std::unique_ptr<Component> component);

  World* world_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool surviveLoad_ = false;
  bool pendingDestroy_ = false;   // it or an ancestor is queued for destruction
  bool destroyRequested_ = false; // Destroy was called on this object itself
};

}  // namespace engine

// Components' inline members need the full GameObject, and GameObject's
// templates the full Component: each header completes the other.
#include "engine/core/Component.h"
