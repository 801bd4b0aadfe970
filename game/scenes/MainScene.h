#pragma once
// The scene in which a chapter is played. When it starts it shows the
// chapter's title card if the chapter is entered at its beginning, picks the
// first view and the first music from lists of conditions over the saved
// event state, opens the view and lets the event rules that fire on entering
// run. Chapter clear leaves for "IntermediaryScene", game clear for
// "EndingScene".
//
// The lists read from the general to the specific: among the entries whose
// condition holds the last one wins. With none holding, the first view
// entry still serves; music has no such fall-back (no music).

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class TitleView;

struct ConditionSet {
  std::string Condition;  // a condition expression; empty holds
  std::string Value;      // a view name or a music clip name
};

class MainScene : public engine::Component {
 public:
  // The scene's main scene component; nullptr when none is live.
  static MainScene* Instance();

  std::vector<ConditionSet> FirstViewConditions;
  std::vector<ConditionSet> FirstMusicConditions;
  engine::Ref<game::TitleView> TitleView;

  void SetupBGM();
  void ChapterClear();
  void GameClear();
  // "" when the list is empty.
  std::string GetFirstViewName() const;
  // "" for none.
  std::string GetFirstMusic() const;

 protected:
  void Awake() override;
  void Start() override;
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterMainSceneTypes();

}  // namespace game
