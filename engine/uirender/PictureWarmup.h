#pragma once
// Pictures decoded before their first draw: each path is decoded on the
// shared background worker into the running drawing's sprite cache, so that
// a view shown later finds its textures ready. Nothing happens without a
// running drawing (a host without a RenderSystem).

#include <set>
#include <string>

namespace engine {

void WarmPictures(const std::set<std::string>& paths);

}  // namespace engine
