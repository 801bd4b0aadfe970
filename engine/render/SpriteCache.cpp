/*
 * Loads pictures in the background and hands out their textures, null until the first raster is
 * ready. Get starts a load, a worker runs DecodeAndPost, and the result is posted to the world,
 * where Complete makes the texture. A vector picture is decoded again when its drawn size moves
 * too far from its raster, the old texture serving meanwhile. The Shared block outlives the cache:
 * its mutex and cancelled flag keep late jobs from reaching a destroyed cache.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/core/World.h"
#include "engine/platform/ImageFiles.h"

namespace engine {
namespace {

constexpr int kMaxRaster = 8192;

bool IsSvg(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

platform::IntSize RasterSize(Vec2 pixelSize) {
  auto side = [](float v) { return std::clamp(static_cast<int>(std::ceil(v)), 1, kMaxRaster); };
  return {side(pixelSize.x), side(pixelSize.y)};
}

// A vector picture gets a new raster when it is drawn more than 10 % larger
// or less than half as large as its current one. The raster keeps the
// picture's aspect inside the requested box, so the closer side counts.
bool NeedsNewRaster(const Texture& t, platform::IntSize need) {
  // A 2:1 picture asked for in a 100 x 100 box has a 100 x 50 raster. The same box again gives
  // min(1, 2) = 1 and keeps it; the larger ratio would redo it each time.
  float ratio = std::min(static_cast<float>(need.width) / t.width(), static_cast<float>(need.height) / t.height());
  return ratio > 1.1f || ratio < 0.5f;
}

// The width and height attributes of an SVG's root element, in its units
// (the canvas units the pictures are drawn in); 0 x 0 when absent.
Vec2 SvgDeclaredSize(const ResourceStore& store, const std::string& file) {
  std::string head;
  try {
    head = store.Read(file).substr(0, 4096);
  } catch (const ResourceError&) {
    return {};
  }
  // The space required before the name keeps stroke-width from matching, and a unit is dropped: a
  // width of 120px gives 120.
  static const std::regex width(R"(<svg[^>]*\swidth\s*=\s*["']([0-9.]+))"), height(R"(<svg[^>]*\sheight\s*=\s*["']([0-9.]+))");
  std::smatch w, h;
  if (!std::regex_search(head, w, width) || !std::regex_search(head, h, height)) return {};
  return {std::stof(w[1]), std::stof(h[1])};
}

}  // namespace

SpriteCache::SpriteCache(platform::Graphics& graphics)
    : graphics_(graphics), shared_(std::make_shared<Shared>()) {
  shared_->cache = this;
}

SpriteCache::~SpriteCache() {
  // Waits for a job that is posting. Jobs that take the lock later see cancelled, and results
  // already posted find a null cache.
  std::lock_guard lock(shared_->mutex);
  shared_->cancelled = true;
  shared_->cache = nullptr;
}

const Texture* SpriteCache::Get(const std::string& path, Vec2 pixelSize) {
  auto [it, inserted] = entries_.try_emplace(path);
  Entry& e = it->second;
  e.scene = scene_;
  platform::IntSize need = RasterSize(pixelSize);
  // An entry whose first load failed stays without a texture and is not tried again while it
  // lives, so a missing picture is not logged on every frame.
  if (inserted)
    StartLoad(path, e, need);
  else if (e.texture && e.vector && !e.loading && NeedsNewRaster(*e.texture, need))
    StartLoad(path, e, need);
  return e.texture.get();
}

void SpriteCache::StartLoad(const std::string& path, Entry& entry, platform::IntSize size) {
  std::optional<std::string> file;
  const ResourceStore& store = ResourceStore::Instance();
  try {
    file = store.Find(path);
  } catch (const ResourceError& error) {
    log::Error(std::string("sprite \"") + path + "\": " + error.what());
    return;
  }
  World* world = World::Current();
  if (!file || !world) {
    if (!file) log::Error("sprite \"" + path + "\": no such picture under " + store.Locate(""));
    return;
  }
  entry.vector = IsSvg(*file);
  entry.loading = true;
  ++shared_->inFlight;
  // The job holds its own copy of store, but world is a bare pointer, used only under the lock
  // after the cancelled check.
  BackgroundWorker::Shared().Run(
      [shared = shared_, world, store, path, f = *file, size] { DecodeAndPost(shared, world, store, path, f, size); });
}

bool SpriteCache::DecodeAndPost(const std::shared_ptr<Shared>& shared, World* world, const ResourceStore& store,
                                std::string path, std::string file, platform::IntSize size) {
  {
    // The lock is released before decoding, so the destructor does not wait for a whole picture.
    std::lock_guard lock(shared->mutex);
    if (shared->cancelled) return false;
  }
  auto decoded = std::make_shared<Decoded>();
  decoded->path = std::move(path);
  decoded->vector = IsSvg(file);
  try {
    decoded->pixels = platform::DecodeImage(store.Read(file), size, decoded->error);
  } catch (const ResourceError& error) {
    decoded->error = error.what();
  }
  const bool ok = decoded->pixels.has_value();
  std::lock_guard lock(shared->mutex);
  if (shared->cancelled) return false;
  // Posting under the lock: the cache (and with it the world's engine)
  // cannot go away between the check and the post.
  world->Post([shared, decoded] {
    if (shared->cache) shared->cache->Complete(*decoded);
  });
  return ok;
}

bool SpriteCache::IsLoading(const std::string& path) const {
  auto it = entries_.find(path);
  return it != entries_.end() && it->second.loading && !it->second.texture;
}

void SpriteCache::BeginScene() {
  ++scene_;
  // Loading entries stay: without one, the next Get would start a second load of the same picture.
  std::erase_if(entries_, [this](const auto& entry) { return !entry.second.loading && entry.second.scene + 1 < scene_; });
}

bool SpriteCache::Preload(const std::string& path, Vec2 pixelSize) {
  std::optional<std::string> file;
  const ResourceStore& store = ResourceStore::Instance();
  try {
    file = store.Find(path);
  } catch (const ResourceError& error) {
    log::Error(std::string("sprite \"") + path + "\": " + error.what());
    return false;
  }
  World* world = World::Current();
  if (!file || !world) {
    log::Error("sprite \"" + path + "\": no such picture to preload");
    return false;
  }
  if (pixelSize.x <= 0 || pixelSize.y <= 0) pixelSize = SvgDeclaredSize(store, *file) * shared_->drawScale.load();
  ++shared_->inFlight;
  // Decodes on the calling thread. True means the pixels were decoded; the texture is made later,
  // when the world runs the posted Complete.
  return DecodeAndPost(shared_, world, store, path, *file, RasterSize(pixelSize));
}

void SpriteCache::Complete(Decoded& decoded) {
  --shared_->inFlight;
  // A preloaded picture may have no entry yet, so one is made here. Stamping it with the current
  // scene keeps it through the next BeginScene even if nothing has drawn it.
  Entry& e = entries_[decoded.path];
  e.loading = false;
  e.scene = scene_;
  if (decoded.pixels) {
    e.vector = decoded.vector;
    if (TexturePtr t = Texture::FromBitmap(graphics_, *decoded.pixels)) {
      e.texture = std::move(t);
      return;
    }
  } else {
    log::Error("sprite \"" + decoded.path + "\": cannot decode: " + decoded.error);
  }
}

}  // namespace engine
