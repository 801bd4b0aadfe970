#pragma once
// The touch areas a player can reach: the names of the rule-reporting areas
// (EventObject, EventTextObject, and each EventCharacter by its CharacterKey)
// in the views reachable from a first view, and in the close-up of each
// item, read from the templates as the game builds them. Views link by
// LeftViewName, RightViewName and BackViewName (DefaultView) and the Key of
// each EventObjectViewTransition. Areas are taken whatever their activity
// conditions say. The riddles of those views (objects carrying a riddle
// component) are listed too: a player can solve them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game::solve {

struct TouchAreas {
  // Where an area of a reachable view lies: its view and its object path
  // inside the view's template, from the template's root ("Room/EventInterfaces/Door").
  struct Place {
    std::string view;
    std::string path;
  };

  std::vector<std::string> views;                             // reachable, in the order found
  std::vector<std::string> viewAreas;                         // area names of those views, each once
  std::vector<std::string> riddles;                           // riddle object names of those views, each once
  std::map<std::string, std::vector<std::string>> itemAreas;  // item id -> area names of its close-up
  std::map<std::string, Place> places;                        // view area name -> the first place found
};

// Reads the view templates through content/Addressables/catalog.json. A view
// or close-up without an address, or whose file is missing or broken, is
// logged naming it and left out; an item without a close-up has no areas.
TouchAreas ReadTouchAreas(const std::filesystem::path& content, const std::string& firstView,
                          const std::vector<std::string>& itemIds);

}  // namespace game::solve
