// Sprites as addressable assets: an SVG or PNG picture under the resources,
// loaded as a SpriteRef naming it. The picture itself is decoded by the
// render system's sprite cache, off the main thread, when it is first drawn;
// here the file is only checked to be a picture of its kind.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/SpriteRef.h"

namespace engine {
namespace {

void CheckPicture(const std::string& bytes, const std::string& resourcePath) {
  const std::string start = bytes.substr(0, 4096);
  const bool png = std::filesystem::path(resourcePath).extension() == ".png";
  const bool looksRight = png ? start.rfind("\x89PNG\r\n\x1a\n", 0) == 0 : start.find("<svg") != std::string::npos;
  if (!looksRight) throw std::runtime_error(resourcePath + (png ? ": not a PNG picture" : ": not an SVG picture"));
}

}  // namespace

void RegisterSpriteAssetTypes() {
  AssetLoaders::Register<SpriteRef>("sprite", {".svg", ".png"}, [](const std::string& bytes, const std::string& resourcePath) {
    CheckPicture(bytes, resourcePath);
    return SpriteRef{resourcePath};
  });
}

}  // namespace engine
