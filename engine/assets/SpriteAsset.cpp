// Sprites as addressable assets: an SVG or PNG picture under the resources,
// loaded as a SpriteRef naming it. The picture itself is decoded by the
// render system's sprite cache, off the main thread, when it is first drawn;
// here the file is only checked to be a picture of its kind.

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/SpriteRef.h"

namespace engine {
namespace {

void CheckPicture(const std::filesystem::path& file, const std::string& resourcePath) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(resourcePath + ": file not found");
  std::array<char, 4096> head{};
  in.read(head.data(), head.size());
  const std::string start(head.data(), static_cast<size_t>(in.gcount()));
  const bool png = file.extension() == ".png";
  const bool looksRight = png ? start.rfind("\x89PNG\r\n\x1a\n", 0) == 0 : start.find("<svg") != std::string::npos;
  if (!looksRight) throw std::runtime_error(resourcePath + (png ? ": not a PNG picture" : ": not an SVG picture"));
}

}  // namespace

void RegisterSpriteAssetTypes() {
  AssetLoaders::Register<SpriteRef>("sprite", {".svg", ".png"}, [](const std::filesystem::path& file, const std::string& resourcePath) {
    CheckPicture(file, resourcePath);
    return SpriteRef{resourcePath};
  });
}

}  // namespace engine
