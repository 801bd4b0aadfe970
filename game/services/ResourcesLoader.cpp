/*
 * Answers each load from a cache kept in one process-wide instance, and asks the resource store
 * only on the first request for a key. Pictures all go through LoadSprite, while templates take
 * the same steps with a map of their own.
 */
#include "game/services/ResourcesLoader.h"

#include "engine/platform/ResourceStore.h"

namespace game {

ResourcesLoader& ResourcesLoader::Instance() {
  static ResourcesLoader instance;
  return instance;
}

engine::Template ResourcesLoader::LoadItemPrefabs(const std::string& itemId) {
  auto& cache = Instance().itemPrefabsCache;
  if (auto it = cache.find(itemId); it != cache.end()) return it->second;
  const std::string path = std::string(PREFABS_ITEM_PATH) + "/" + itemId;
  engine::Template found;
  // The template library is asked only for a path the store has; otherwise the empty template is
  // what gets cached.
  if (engine::ResourceStore::Instance().Find(path)) found = {path, engine::TemplateLibrary::Get(path)};
  return cache[itemId] = found;
}

engine::SpriteRef ResourcesLoader::LoadSprite(const std::string& key, const std::string& path) {
  if (auto it = spriteCache.find(key); it != spriteCache.end()) return it->second;
  engine::SpriteRef found;
  if (engine::ResourceStore::Instance().Find(path)) found.path = path;
  return spriteCache[key] = found;
}

engine::SpriteRef ResourcesLoader::LoadItemIcon(const std::string& itemId) {
  // Item "key" is read from "Sprites/Items/key_icon" but cached as plain "key", without folder or
  // suffix.
  return Instance().LoadSprite(itemId, std::string(SPRITE_ITEM_PATH) + "/" + itemId + "_icon");
}

engine::SpriteRef ResourcesLoader::LoadCharacterSprite(const std::string& fileName) {
  return Instance().LoadSprite(fileName, std::string(SPRITE_CHARACTER_PATH) + "/" + fileName);
}

engine::SpriteRef ResourcesLoader::LoadOtherSprite(const std::string& fileName) {
  return Instance().LoadSprite(fileName, std::string(SPRITE_OTHER_PATH) + "/" + fileName);
}

}  // namespace game
