/*
 * Holds the one shared set of links, built on first use.
 */
#include "game/events/EventLinks.h"

namespace game {

EventLinks& EventLinks::Current() {
  static EventLinks links;
  return links;
}

}  // namespace game
