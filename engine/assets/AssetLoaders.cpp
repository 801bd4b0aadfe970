/*
 * Keeps one loader per C++ type in a single map, filled by Add and searched by Find.
 */
#include "engine/assets/AssetLoaders.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

std::map<std::type_index, AssetLoader>& Loaders() {
  // Created on first use, so registrations from static initialisers in other source files work in
  // whatever order they run.
  static std::map<std::type_index, AssetLoader> loaders;
  return loaders;
}

}  // namespace

bool AssetLoader::Reads(const std::filesystem::path& file) const {
  // The match is exact, with dot and case: ".PNG" does not match ".png".
  return std::find(extensions.begin(), extensions.end(), file.extension().string()) != extensions.end();
}

const AssetLoader* AssetLoaders::Find(std::type_index type) {
  auto it = Loaders().find(type);
  return it == Loaders().end() ? nullptr : &it->second;
}

void AssetLoaders::Add(std::type_index type, AssetLoader loader) { Loaders()[type] = std::move(loader); }

}  // namespace engine
