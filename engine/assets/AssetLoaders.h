#pragma once
// How each asset type is read from its file: a loader per C++ type, with
// the file extensions it reads. Loaders run on the background worker and
// throw (any std::exception) with what is wrong. The template loader is
// built in; other modules register theirs beside their type:
//
//   static const bool registered = engine::AssetLoaders::Register<SpriteRef>(
//       "sprite", {".svg", ".png"}, [](const std::string& bytes, const std::string& resourcePath) { ... });

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct AssetLoader {
  std::string typeName;  // for messages
  std::vector<std::string> extensions;
  // `bytes` are the file's at `resourcePath` ("Views/Room.json"), which
  // also names the file in messages.
  std::function<std::shared_ptr<const void>(const std::string& bytes, const std::string& resourcePath)> load;

  bool Reads(const std::filesystem::path& file) const;
};

class AssetLoaders {
 public:
  template <class T, class Load>
  static bool Register(std::string typeName, std::vector<std::string> extensions, Load load) {
    Add(typeid(T), {std::move(typeName), std::move(extensions),
                    [load](const std::string& bytes, const std::string& resourcePath) -> std::shared_ptr<const void> {
                      return std::make_shared<const T>(load(bytes, resourcePath));
                    }});
    return true;
  }

  // The loader of a type, or nullptr.
  static const AssetLoader* Find(std::type_index type);

 private:
  static void Add(std::type_index type, AssetLoader loader);
};

// Registers a built-in loader; called once by RegisterEngineTypes().
void RegisterSpriteAssetTypes();

// Registers a built-in loader; called once by RegisterEngineTypes().
void RegisterTemplateAssetTypes();

}  // namespace engine
