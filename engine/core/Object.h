#pragma once
// Base of scene objects and components: gives each a lifetime token so that
// references held elsewhere (Ref<T>) read as empty once it is destroyed.

#include <memory>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object() = default;
  // A copy is a new object with its own lifetime.
  Object(const Object&) : alive_(std::make_shared<char>(1)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<const void> LifetimeToken() const { return alive_; }

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>(1);
};

// A non-owning reference to a scene object or component that becomes empty
// when its target is destroyed. It converts implicitly only where T* does
// (to a base); RefCast does the checked downcast.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = static_cast<const Object*>(target)->LifetimeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

// The same target as a T, or an empty reference when it is gone or not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine
