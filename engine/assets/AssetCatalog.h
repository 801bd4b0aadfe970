#pragma once
// The catalog of addressable assets: content/Addressables/catalog.json maps
// each address to its file, a resource path with extension (relative to
// content/Resources/). The extension says what the file holds (".json": an
// object template; the sprite loader's extensions: a sprite).
//
//   { "assets": { "RoomA_1": "Views/RoomA_1.json",
//                 "poster":  "Sprites/Others/poster.svg" } }

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/ContentFiles.h"

namespace engine {

class AssetCatalog {
 public:
  AssetCatalog() = default;

  // Reads `folder`/catalog.json of `files`. A missing catalog is empty; a
  // broken one is logged (naming the file and what is wrong) and empty.
  static AssetCatalog Read(const platform::ContentFiles& files, std::string_view folder);

  // The resource path of `address`, or nothing.
  std::optional<std::string> FileOf(const std::string& address) const;
  // Why the catalog is empty when it could not be read ("" otherwise).
  const std::string& Problem() const { return problem_; }

 private:
  std::map<std::string, std::string> files_;
  std::string problem_;
};

}  // namespace engine
