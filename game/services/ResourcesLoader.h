#pragma once
// Item templates, item icons and other pictures from the built-in resource
// store, by a fixed folder and the item id or file name, loaded once and
// kept for the process (a path that held nothing is kept as none, too).
// The three picture loads share one cache keyed by the bare id or name, so
// an item icon and a character picture of the same name are one entry.

#include <map>
#include <string>

#include "engine/core/SpriteRef.h"
#include "engine/scene/Template.h"

namespace game {

class ResourcesLoader {
 public:
  static constexpr const char* PREFABS_ITEM_PATH = "Prefabs/Items";
  static constexpr const char* SPRITE_ITEM_PATH = "Sprites/Items";
  static constexpr const char* SPRITE_CHARACTER_PATH = "Sprites/Characters";
  static constexpr const char* SPRITE_OTHER_PATH = "Sprites/Others";

  static ResourcesLoader& Instance();

  // Each gives none (an empty template or picture) when nothing is at the path.
  static engine::Template LoadItemPrefabs(const std::string& itemId);
  static engine::SpriteRef LoadItemIcon(const std::string& itemId);
  static engine::SpriteRef LoadCharacterSprite(const std::string& fileName);
  static engine::SpriteRef LoadOtherSprite(const std::string& fileName);

 private:
  engine::SpriteRef LoadSprite(const std::string& key, const std::string& path);

  std::map<std::string, engine::SpriteRef> spriteCache;
  std::map<std::string, engine::Template> itemPrefabsCache;
};

}  // namespace game
