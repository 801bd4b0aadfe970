/*
 * Keeps the handles of loaded assets in one shared list and gives them back to the asset service
 * by name.
 */
#include "game/services/AddressableAssetLoader.h"

#include <algorithm>
#include <stdexcept>

namespace game {

AddressableAssetLoader& AddressableAssetLoader::Instance() {
  static AddressableAssetLoader instance;
  return instance;
}

engine::AddressableAssets& AddressableAssetLoader::Service() {
  engine::AddressableAssets* service = engine::AddressableAssets::Current();
  // Reached only when a held handle is to be released, so a missing service is treated as a logic
  // error here.
  if (!service) throw std::logic_error("AddressableAssetLoader: the engine has no addressable asset service");
  return *service;
}

void AddressableAssetLoader::AddHandleSet(const std::string& assetName, engine::AssetHandle handle) {
  Handles.push_back({assetName, handle});
}

void AddressableAssetLoader::Release(const std::string& assetName) {
  AddressableAssetLoader& loader = Instance();
  std::erase_if(loader.Handles, [&assetName](const HandleSet& set) {
    if (set.AssetName != assetName) return false;
    Service().Release(set.Handle);
    return true;
  });
}

void AddressableAssetLoader::ReleaseOne(const std::string& assetName) {
  AddressableAssetLoader& loader = Instance();
  // The oldest hold goes first: with a, b, a held, ReleaseOne of a leaves b, a, while Release
  // leaves only b.
  auto held = std::find_if(loader.Handles.begin(), loader.Handles.end(),
                           [&assetName](const HandleSet& set) { return set.AssetName == assetName; });
  if (held == loader.Handles.end()) return;
  // Released before the erase, which destroys the entry held points to.
  Service().Release(held->Handle);
  loader.Handles.erase(held);
}

}  // namespace game
