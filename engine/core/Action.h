#pragma once
// Multicast callback list: handlers are called in the order they were added;
// an empty list does nothing. Handlers may add or remove handlers while the
// list is being invoked: removed ones are skipped, added ones wait for the
// next invocation.
//
// Handlers belong to the list they were added to: a copy starts empty, and
// assigning a copy leaves the target's handlers as they are; a move takes
// them along.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Action {
 public:
  using Handler = std::function<void(Args...)>;

  Action() = default;
  Action(const Action&) {}
  Action& operator=(const Action&) { return *this; }
  // A list replaced or moved from while it is being invoked ends that
  // invocation: the handlers it was walking are gone.
  Action(Action&& other) noexcept : handlers_(std::move(other.handlers_)), lastId_(other.lastId_) {
    other.handlers_.clear();
    ++other.generation_;
  }
  Action& operator=(Action&& other) noexcept {
    if (this == &other) return *this;
    handlers_ = std::move(other.handlers_);
    lastId_ = other.lastId_;
    other.handlers_.clear();
    ++generation_;
    ++other.generation_;
    return *this;
  }

  ListenerId Add(Handler handler) {
    ListenerId id = ++lastId_;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }

  void Remove(ListenerId id) {
    for (auto& h : handlers_)
      if (h.id == id) h.id = 0;
    if (depth_ == 0) Compact();
  }

  void Clear() {
    for (auto& h : handlers_) h.id = 0;
    if (depth_ == 0) handlers_.clear();
  }

  bool Empty() const {
    for (auto& h : handlers_)
      if (h.id != 0) return false;
    return true;
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& h : handlers_) n += h.id != 0;
    return n;
  }

  void Invoke(Args... args) {
    const size_t count = handlers_.size();
    ++depth_;
    struct Guard {
      Action* self;
      ~Guard() {
        if (--self->depth_ == 0) self->Compact();
      }
    } guard{this};
    const std::uint64_t generation = generation_;
    for (size_t i = 0; i < count && generation_ == generation; ++i) {
      if (handlers_[i].id == 0) continue;
      Handler h = handlers_[i].fn;  // a copy: the handler may remove itself
      h(args...);
    }
  }

  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    ListenerId id;
    Handler fn;
  };

  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
  }

  std::vector<Entry> handlers_;
  ListenerId lastId_ = 0;
  int depth_ = 0;  // invocations running on this list; kept across a move into it
  std::uint64_t generation_ = 0;  // bumped when the handlers are replaced
};

}  // namespace engine
