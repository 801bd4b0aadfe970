/*
 * Keeps one process-wide lookup function and has Instance() call it, giving nullptr until one is
 * set.
 */
#include "game/events/Inventory.h"

namespace game {
namespace {

Inventory* (*&Lookup())() {
  static Inventory* (*lookup)() = nullptr;
  return lookup;
}

}  // namespace

Inventory* Inventory::Instance() { return Lookup() ? Lookup()() : nullptr; }

void Inventory::SetLookup(Inventory* (*lookup)()) { Lookup() = lookup; }

}  // namespace game
