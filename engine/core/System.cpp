/*
 * Holds the one running SystemHost and passes frame phases and application events on to its
 * systems in the order they were added. A second host throws while the first exists.
 */
#include "engine/core/System.h"

#include <stdexcept>

namespace engine {
namespace {
SystemHost* gHost = nullptr;
}

SystemHost::SystemHost() {
  if (gHost) throw std::logic_error("only one engine may run at a time");
  gHost = this;
}

SystemHost::~SystemHost() {
  // Done before gHost is cleared, so Current() is not yet null while the systems are destroyed.
  RemoveSystems();
  gHost = nullptr;
}

SystemHost* SystemHost::Current() { return gHost; }

// By index: a system may add another while it is stepped.
void SystemHost::BeginFrameOfSystems() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(*this);
}

void SystemHost::EndFrameOfSystems() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
}

void SystemHost::WhilePausedOfSystems() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->WhilePaused(*this);
}

void SystemHost::OnAppEvent(AppEvent event) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAppEvent(event);
}

// Popped from the back one by one, because vector::clear promises no order of destruction.
void SystemHost::RemoveSystems() {
  while (!systems_.empty()) systems_.pop_back();
}

}  // namespace engine
