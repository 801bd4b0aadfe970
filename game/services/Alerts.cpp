/*
 * Holds one process-wide function that finds the popup and calls it anew for each request, so no
 * popup pointer is kept here between calls.
 */
#include "game/services/Alerts.h"

#include "engine/core/Log.h"

namespace game {
namespace {

std::function<Alerts*()>& Provider() {
  static std::function<Alerts*()> provider;
  return provider;
}

}  // namespace

Alerts* Alerts::Live(const std::string& user) {
  // An unset provider and one returning null both end in the logged error.
  Alerts* alerts = Provider() ? Provider()() : nullptr;
  if (!alerts) engine::log::Error(user + ": no popup to show (the AlertManager is missing)");
  return alerts;
}

void Alerts::Provide(std::function<Alerts*()> provider) { Provider() = std::move(provider); }

}  // namespace game
