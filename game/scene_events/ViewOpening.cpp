/*
 * Forwards a request to open a view to the ViewController, or logs an error and gives up when
 * there is none.
 */
#include "game/scene_events/ViewOpening.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/views/ViewController.h"

namespace game {

void OpenViewFrom(const engine::Component& from, const std::string& assetName, ViewTransitionType type) {
  ViewController* views = ViewController::Instance();
  if (!views) {
    // Type() may be null, in which case the message says "component" instead.
    engine::log::Error((from.Type() ? from.Type()->name : std::string("component")) + " on " + from.gameObject().Path() +
                       ": no ViewController in the scene; view \"" + assetName + "\" is not opened");
    return;
  }
  views->OpenView(assetName, type);
}

}  // namespace game
