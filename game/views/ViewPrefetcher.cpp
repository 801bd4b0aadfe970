/*
 * Holds a set of templates loaded ahead of use and brings that set up to date whenever another
 * view is followed. Follow collects names from the view itself and, on the worker, from its
 * template file, then hands them to KeepWarm back on the world's queue. KeepWarm releases what is
 * no longer wanted and loads what is new, and each finished load sends its sprites to be decoded.
 * The callbacks hold only weak pointers, so the object has to be owned by a shared_ptr for its
 * results to arrive.
 */
#include "game/views/ViewPrefetcher.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ResourceStore.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/uirender/PictureWarmup.h"
#include "game/views/BaseView.h"
#include "game/views/DefaultView.h"

namespace game {
namespace {

constexpr const char* kCloseUpType = "EventObjectViewTransition";

void CollectCloseUpKeys(const nlohmann::json& object, std::vector<std::string>& keys) {
  if (!object.is_object()) return;
  if (auto components = object.find("components"); components != object.end() && components->is_array())
    for (const auto& component : *components) {
      if (!component.is_object() || component.value("type", "") != kCloseUpType) continue;
      if (auto key = component.find("Key"); key != component.end() && key->is_string() && !key->get<std::string>().empty())
        keys.push_back(key->get<std::string>());
    }
  // Touch areas can sit at any depth, so the whole object tree is walked. A key found twice is
  // listed twice here and merged later by the set in Follow.
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (const auto& child : *children) CollectCloseUpKeys(child, keys);
}

void CollectSprites(const engine::GameObject& object, std::set<std::string>& paths) {
  for (const engine::Image* image : object.GetComponents<engine::Image>())
    if (!image->sprite.empty()) paths.insert(image->sprite.path);
  for (const auto& child : object.children()) CollectSprites(*child, paths);
}

}  // namespace

ViewPrefetcher::~ViewPrefetcher() { ReleaseAll(); }

std::vector<std::string> ViewPrefetcher::CloseUpKeys(const std::string& templateJson) {
  std::vector<std::string> keys;
  // With exceptions switched off, malformed text gives a discarded value instead of a throw, which
  // matters because this runs in a worker job.
  nlohmann::json root = nlohmann::json::parse(templateJson, nullptr, false);
  if (!root.is_discarded()) CollectCloseUpKeys(root, keys);
  return keys;
}

void ViewPrefetcher::Follow(const BaseView& view) {
  engine::AddressableAssets* assets = engine::AddressableAssets::Current();
  engine::World* world = engine::World::Current();
  if (!assets || !world) return;
  std::set<std::string> wanted;
  if (const auto* room = dynamic_cast<const DefaultView*>(&view))
    for (const std::string* name : {&room->LeftViewName, &room->RightViewName, &room->BackViewName})
      if (!name->empty()) wanted.insert(*name);
  // Results of earlier calls become stale here. If A is followed and then B before A's file is
  // read, A's result carries 1 while generation_ is 2, and it is dropped.
  const unsigned generation = ++generation_;
  std::optional<std::string> file = assets->Catalog().FileOf(view.ViewName);
  if (!file) {
    KeepWarm(view.ViewName, std::move(wanted));
    return;
  }
  std::weak_ptr<ViewPrefetcher> weak = weak_from_this();
  // The job works on copies of the path, the name and the set, because the view may be destroyed
  // before the worker gets to it.
  engine::BackgroundWorker::Shared().Run([weak, world, store = engine::ResourceStore::Instance(), path = *file, generation,
                                          current = view.ViewName, wanted]() mutable {
    std::string text;
    try {
      text = store.Read(path);
    } catch (const engine::ResourceError&) {
      // An unreadable view only keeps its neighbours warm; loading it reports the fault.
    }
    for (std::string& key : CloseUpKeys(text)) wanted.insert(std::move(key));
    world->Post([weak, generation, current, wanted]() mutable {
      auto self = weak.lock();
      if (self && self->generation_ == generation) self->KeepWarm(current, std::move(wanted));
    });
  });
}

void ViewPrefetcher::KeepWarm(const std::string& current, std::set<std::string> wanted) {
  wanted.erase(current);
  engine::AddressableAssets* assets = engine::AddressableAssets::Current();
  // With A and B warm, A now current and B and C wanted, A is released, B keeps its handle and
  // only C is loaded.
  std::erase_if(warm_, [&](const WarmTemplate& warm) {
    if (wanted.count(warm.name)) return false;
    if (assets) assets->Release(warm.handle);
    return true;
  });
  // Names still warm are taken out so that each name holds a single handle.
  for (const WarmTemplate& warm : warm_) wanted.erase(warm.name);
  for (const std::string& name : wanted) Warm(name);
}

void ViewPrefetcher::Warm(const std::string& name) {
  engine::AddressableAssets* assets = engine::AddressableAssets::Current();
  if (!assets || !assets->Catalog().FileOf(name)) return;
  std::weak_ptr<ViewPrefetcher> weak = weak_from_this();
  engine::AssetHandle handle =
      assets->LoadAsync<engine::Template>(name, [weak](const engine::AssetResult<engine::Template>& result) {
        auto self = weak.lock();
        if (self && result.Succeeded() && result.asset->root) self->DecodePictures(*result.asset->root);
      });
  if (handle) warm_.push_back({name, handle});
}

void ViewPrefetcher::DecodePictures(const engine::GameObject& root) {
  std::set<std::string> paths, fresh;
  CollectSprites(root, paths);
  // decoded_ outlives the warm templates, so a path is not sent again when its template is
  // released and later warmed anew.
  for (const std::string& path : paths)
    if (decoded_.insert(path).second) fresh.insert(path);
  engine::WarmPictures(fresh);
}

void ViewPrefetcher::ReleaseAll() {
  engine::AddressableAssets* assets = engine::AddressableAssets::Current();
  if (assets)
    for (const WarmTemplate& warm : warm_) assets->Release(warm.handle);
  warm_.clear();
}

std::vector<std::string> ViewPrefetcher::WarmNames() const {
  std::vector<std::string> names;
  for (const WarmTemplate& warm : warm_) names.push_back(warm.name);
  return names;
}

}  // namespace game
