/*
 * Queues one decoding job per picture on the shared worker for the host's current RenderSystem,
 * and returns without waiting for them.
 */
#include "engine/uirender/PictureWarmup.h"

#include "engine/core/BackgroundWorker.h"
#include "engine/core/System.h"
#include "engine/render/SpriteCache.h"
#include "engine/uirender/RenderSystem.h"

namespace engine {

void WarmPictures(const std::set<std::string>& paths) {
  SystemHost* host = SystemHost::Current();
  RenderSystem* render = host ? host->GetSystem<RenderSystem>() : nullptr;
  if (!render) return;
  SpriteCache* sprites = &render->sprites();
  // The job copies the path because the caller's set may be gone when it runs, but holds the cache
  // only by pointer, so the RenderSystem must outlive the queued jobs.
  for (const std::string& path : paths) BackgroundWorker::Shared().Run([sprites, path] { sprites->Preload(path); });
}

}  // namespace engine
