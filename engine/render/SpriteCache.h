#pragma once
// Sprites from PNG and SVG files under content/Resources/, decoded on the
// shared background worker and kept as textures. SVG pictures are
// rasterised at the size they are drawn; when they are drawn much larger or
// smaller later, a new raster is made in the background while the old one
// goes on being drawn. Until a sprite's first texture is ready, Get gives
// nullptr and the frame goes on without it. Textures that neither the scene
// being left nor the one before it used are released when a scene begins
// (a chapter's rooms go with it), and loaded again if asked for later.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/ResourceStore.h"
#include "engine/render/Texture.h"

namespace engine {

class World;

class SpriteCache {
 public:
  explicit SpriteCache(platform::Graphics& graphics);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite's texture for drawing at about `pixelSize`; nullptr while it
  // loads and when it cannot be loaded (logged once, naming the path).
  // Main thread.
  const Texture* Get(const std::string& path, Vec2 pixelSize);

  // Decodes now on the calling thread (any thread, e.g. the scene loader's
  // worker), at `pixelSize` or, when it is 0, at the picture's own size in
  // canvas units times the last drawing scale. The texture is made at the
  // start of the next frame. False when the file is missing or broken.
  bool Preload(const std::string& path, Vec2 pixelSize = {});

  // Loads started and not yet turned into textures.
  size_t PendingCount() const { return shared_->inFlight.load(); }
  // True while the sprite's first texture is being made.
  bool IsLoading(const std::string& path) const;

  // Output pixels per canvas unit of the last frame (for Preload's guess).
  void SetDrawScale(float scale) { shared_->drawScale = scale; }

  // A new scene begins: what was last drawn, loaded or asked for before the
  // scene just left began is released (nothing still loading).
  void BeginScene();
  // Sprites held (loaded or loading).
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    bool vector = false;
    bool loading = false;
    std::uint64_t scene = 0;  // the scene (BeginScene count) that last used it
  };
  // What background jobs share with the cache; outlives it while jobs run.
  struct Shared {
    std::mutex mutex;
    bool cancelled = false;  // the cache is gone: completions are dropped
    SpriteCache* cache = nullptr;
    std::atomic<size_t> inFlight{0};
    std::atomic<float> drawScale{1};
  };
  struct Decoded {
    std::string path;
    bool vector = false;
    std::optional<platform::Bitmap> pixels;
    std::string error;
  };

  void StartLoad(const std::string& path, Entry& entry, platform::IntSize size);
  // Decodes and hands the result to the main thread of `world`; false when
  // the picture could not be decoded.
  static bool DecodeAndPost(const std::shared_ptr<Shared>& shared, World* world, const ResourceStore& store, std::string path,
                            std::string file, platform::IntSize size);
  void Complete(Decoded& decoded);

  platform::Graphics& graphics_;
  std::shared_ptr<Shared> shared_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t scene_ = 0;
};

}  // namespace engine
