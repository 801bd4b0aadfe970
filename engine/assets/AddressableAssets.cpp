/*
 * Loads assets by address and counts who holds them. Start registers a handle with the entry for
 * its address and type, and the first one makes BeginLoad check the file and hand the reading to
 * the background worker. The result returns through Shared::Post to Finish, which stores the asset
 * and calls Complete for the handles still waiting. Worker jobs never touch the maps, so these
 * have no lock; the mutex only covers the owner pointer.
 */
#include "engine/assets/AddressableAssets.h"

#include <mutex>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/BackgroundWorker.h"
#include "engine/platform/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// What the worker's jobs and the posted work reach: the world to post to,
// and the service while it lives.
struct AddressableAssets::Shared {
  std::mutex mutex;
  World* world = nullptr;
  AddressableAssets* owner = nullptr;  // main thread only, except read under the mutex by jobs

  // Runs `work` on the service at the start of the next frame, unless the
  // service is gone by then. Callable from any thread.
  void Post(std::shared_ptr<Shared> self, std::function<void(AddressableAssets&)> work) {
    // Holding the lock across world->Post keeps the destructor, which takes the same mutex, from
    // clearing the owner between the check and the post.
    std::lock_guard lock(mutex);
    if (!owner) return;
    world->Post([self = std::move(self), work = std::move(work)] {
      if (self->owner) work(*self->owner);
    });
  }
};

namespace {

std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (auto& item : items) joined += (joined.empty() ? "" : ", ") + item;
  return joined;
}

}  // namespace

AddressableAssets::AddressableAssets(SystemHost& engine)
    : catalog_(AssetCatalog::Read(*ResourceStore::Instance().Files(), "Addressables")),
      shared_(std::make_shared<Shared>()) {
  shared_->world = &engine.world();
  shared_->owner = this;
}

bool AddressableAssets::ReadsInside(const std::string& file) {
  try {
    ResourceStore::Instance().Find(file);
    return true;
  } catch (const ResourceError&) {
    return false;
  }
}

AddressableAssets::~AddressableAssets() {
  std::lock_guard lock(shared_->mutex);
  shared_->owner = nullptr;
}

AddressableAssets* AddressableAssets::Current() {
  SystemHost* engine = SystemHost::Current();
  return engine ? engine->GetSystem<AddressableAssets>() : nullptr;
}

AssetHandle AddressableAssets::Start(const std::string& address, std::type_index type, Completion completion) {
  const std::uint64_t id = nextHandle_++;
  Key key{address, type};
  handles_.emplace(id, Pending{key, std::move(completion)});
  Entry& entry = entries_[key];
  ++entry.holders;
  // A loaded asset is still delivered by posted work, so the completion does not run inside this
  // call. An entry already loading needs nothing more, since Finish will find the new handle;
  // otherwise a load begins.
  if (entry.asset) {
    shared_->Post(shared_, [id, asset = entry.asset](AddressableAssets& self) { self.Complete(id, asset, ""); });
  } else if (!entry.loading) {
    BeginLoad(key);
  }
  return {id};
}

void AddressableAssets::BeginLoad(const Key& key) {
  entries_[key].loading = true;
  const std::string& address = key.first;
  const AssetLoader* loader = AssetLoaders::Find(key.second);
  const auto file = catalog_.FileOf(address);
  std::string failure;
  if (!loader) failure = "no loader is registered for the asked asset type";
  else if (!file) failure = "not in the asset catalog" + (catalog_.Problem().empty() ? "" : " (" + catalog_.Problem() + ")");
  else if (!loader->Reads(*file)) failure = *file + " is not a " + loader->typeName + " (" + Join(loader->extensions) + ")";
  else if (!ReadsInside(*file)) failure = *file + " leads outside the resources (a symbolic link)";
  // A failure found here is posted too, not finished directly, because Start has not yet returned
  // the handle to its caller.
  if (!failure.empty()) {
    shared_->Post(shared_, [key, error = "asset \"" + address + "\": " + failure](AddressableAssets& self) {
      self.Finish(key, nullptr, error);
    });
    return;
  }
  // The job captures all it uses, the shared block included, so it can end after the service is
  // gone; Post then drops its result.
  BackgroundWorker::Shared().Run([shared = shared_, key, store = ResourceStore::Instance(), resourcePath = *file, load = loader->load] {
    std::shared_ptr<const void> asset;
    std::string error;
    try {
      asset = load(store.Read(resourcePath), resourcePath);
    } catch (const std::exception& e) {
      error = "asset \"" + key.first + "\": " + e.what();
    }
    shared->Post(shared, [key, asset, error](AddressableAssets& self) { self.Finish(key, asset, error); });
  });
}

void AddressableAssets::Finish(const Key& key, std::shared_ptr<const void> asset, const std::string& error) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  it->second.loading = false;
  // When every handle was released during the load, the asset is not kept and Drop below removes
  // the entry.
  if (it->second.holders > 0) it->second.asset = asset;
  std::vector<std::uint64_t> waiting;
  for (auto& [id, pending] : handles_)
    if (pending.key == key && !pending.completed) waiting.push_back(id);
  // Completions may load and release; each handle is looked up again.
  for (std::uint64_t id : waiting) Complete(id, asset, error);
  Drop(key);
}

void AddressableAssets::Complete(std::uint64_t handle, const std::shared_ptr<const void>& asset, const std::string& error) {
  auto it = handles_.find(handle);
  if (it == handles_.end() || it->second.completed) return;
  // Copied, because Release, called below or from within the completion, erases the map element
  // that owns the function.
  Completion completion = it->second.completion;
  if (asset) {
    // Set before the completion runs, so Get already works inside it.
    it->second.completed = true;
  } else {
    Release({handle});  // a failed handle holds nothing
  }
  try {
    completion(asset, error);
  } catch (const std::exception& e) {
    log::Error("asset completion failed: " + std::string(e.what()));
  }
}

void AddressableAssets::Release(AssetHandle handle) {
  auto it = handles_.find(handle.id);
  if (it == handles_.end()) return;
  const Key key = it->second.key;
  handles_.erase(it);
  --entries_[key].holders;
  Drop(key);
}

// An entry that is still loading stays even without holders: load, release and load again during
// one read takes the holders from 1 to 0 to 1, and the file is read once.
void AddressableAssets::Drop(const Key& key) {
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.holders == 0 && !it->second.loading) entries_.erase(it);
}

std::shared_ptr<const void> AddressableAssets::Held(AssetHandle handle, std::type_index type) const {
  auto it = handles_.find(handle.id);
  // The type must be the one loaded, as Get casts the untyped pointer without a check of its own.
  if (it == handles_.end() || !it->second.completed || it->second.key.second != type) return nullptr;
  auto entry = entries_.find(it->second.key);
  return entry == entries_.end() ? nullptr : entry->second.asset;
}

size_t AddressableAssets::HolderCount(const std::string& address) const {
  // One address loaded as two types has two entries, so 2 and 1 holders give 3.
  size_t count = 0;
  for (auto& [key, entry] : entries_)
    if (key.first == address) count += entry.holders;
  return count;
}

bool AddressableAssets::IsLoaded(const std::string& address) const {
  for (auto& [key, entry] : entries_)
    if (key.first == address && entry.asset) return true;
  return false;
}

}  // namespace engine
