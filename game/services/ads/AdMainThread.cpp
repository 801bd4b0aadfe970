/*
 * Hands ad work to ActiveUtility, either on its queue or after a delay. Without an instance,
 * immediate work goes to the current world's Post, while delayed work is dropped with a warning.
 */
#include "game/services/ads/AdMainThread.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ActiveUtility.h"

namespace game {

void QueueOnMainThread(std::function<void()> work) {
  if (ActiveUtility* utility = ActiveUtility::Instance()) {
    utility->MainTherdWorks.Add(std::move(work));
    return;
  }
  engine::World* world = engine::World::Current();
  engine::log::Warning(world ? "Ads: no ActiveUtility; ad work runs at the next frame"
                             : "Ads: no ActiveUtility and no world; ad work is dropped");
  // With no world either, the work is destroyed uncalled.
  if (world) world->Post(std::move(work));
}

void RunAfterSeconds(float seconds, std::function<void()> work) {
  if (ActiveUtility* utility = ActiveUtility::Instance()) {
    utility->DelayAction(seconds, std::move(work));
    return;
  }
  engine::log::Warning("Ads: no ActiveUtility; an ad load has no timeout");
}

}  // namespace game
