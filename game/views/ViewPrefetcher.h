#pragma once
// Keeps the views next to the current one warm, so that a tap on a
// navigation arrow or a close-up shows a complete wall within a frame or
// two: their templates held in the asset service and their pictures decoded
// on the background worker. Views that stop being neighbours are released.
//
// The neighbours of a view are its LeftViewName, RightViewName and
// BackViewName (DefaultView) and the Key of every EventObjectViewTransition
// in its template (read from the template's file, so that the touch-area
// class is not needed here). A warm template is only warm: opening a view
// still goes through ViewController's load, instantiation and blockers.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AddressableAssets.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseView;

class ViewPrefetcher : public std::enable_shared_from_this<ViewPrefetcher> {
 public:
  ViewPrefetcher() = default;
  ~ViewPrefetcher();
  ViewPrefetcher(const ViewPrefetcher&) = delete;
  ViewPrefetcher& operator=(const ViewPrefetcher&) = delete;

  // Makes `view` the view whose neighbours are kept warm. The template keys
  // are read on the worker; the loads start when they are back.
  void Follow(const BaseView& view);
  // Drops every warm template.
  void ReleaseAll();

  // Names of the templates held warm now (loaded or loading).
  std::vector<std::string> WarmNames() const;

  // The Key of every component of type EventObjectViewTransition in a
  // template's JSON text; nothing for text that is not JSON.
  static std::vector<std::string> CloseUpKeys(const std::string& templateJson);

 private:
  struct WarmTemplate {
    std::string name;
    engine::AssetHandle handle;
  };

  void KeepWarm(const std::string& current, std::set<std::string> wanted);
  void Warm(const std::string& name);
  // Decodes every Image sprite of a template on the worker, each path once.
  void DecodePictures(const engine::GameObject& root);

  std::vector<WarmTemplate> warm_;
  std::set<std::string> decoded_;
  unsigned generation_ = 0;
};

}  // namespace game
