/*
 * Works out from the chapter table, the event table and the main scene how things stand when a
 * chapter begins. ReadChapterScopes reads the scene's view conditions once, then sorts event ids
 * into each chapter's own and earlier ones, and finally picks the first view with the earlier ones
 * taken as done. The tables must be loaded beforehand, as only the scene is read from the given
 * folder.
 */
#include "game/tools/solve/ChapterScope.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/SceneData.h"
#include "game/data/ChapterCsv.h"
#include "game/data/EventCsv.h"
#include "game/events/ParsedCondition.h"
#include "game/scenes/MainScene.h"

namespace game::solve {
namespace {

// The length test keeps chapters with a common prefix apart: "e1002" belongs to chapter "1", while
// "e10002" is one character too long for it and belongs to chapter "10".
bool IsChapterEvent(const std::string& eventId, const std::string& number) {
  const std::string prefix = "e" + number;
  if (eventId.size() != prefix.size() + 3 || eventId.compare(0, prefix.size(), prefix) != 0) return false;
  // Taking unsigned char matters: std::isdigit is undefined for negative values, which a plain
  // char can hold.
  return std::all_of(eventId.begin() + prefix.size(), eventId.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Gives -1 for text that does not start with a number or is out of range; ReadChapterScopes skips
// such chapters when it gathers events.
long NumberOf(const std::string& number) {
  try {
    return std::stol(number);
  } catch (const std::exception&) {
    return -1;
  }
}

// The last FirstViewConditions entry whose condition holds, else the first.
std::string FirstView(const std::vector<ConditionSet>& entries, const std::vector<std::string>& done) {
  if (entries.empty()) return "";
  std::string view = entries.front().Value;
  auto isDone = [&done](std::string_view id) { return std::find(done.begin(), done.end(), id) != done.end(); };
  for (const ConditionSet& entry : entries)
    if (ParsedCondition(entry.Condition).HoldsWhen(isDone)) view = entry.Value;
  return view;
}

// The main scene's FirstViewConditions, from the scene as the game builds it.
std::optional<std::vector<ConditionSet>> ReadFirstViews(const std::filesystem::path& content) {
  const std::filesystem::path file = content / "Scenes" / "MainScene.json";
  try {
    const engine::ParsedScene scene =
        engine::SceneData::ParseScene(engine::SceneData::ReadFile(file, "Scenes/MainScene.json"), "Scenes/MainScene.json");
    for (const auto& root : scene.roots)
      if (const MainScene* main = root->GetComponentInChildren<MainScene>(true)) return main->FirstViewConditions;
    engine::log::Error("solve: Scenes/MainScene.json: no MainScene component, so no first view");
  } catch (const std::exception& e) {
    engine::log::Error(std::string("solve: ") + e.what());
  }
  return std::nullopt;
}

}  // namespace

std::vector<ChapterScope> ReadChapterScopes(const std::filesystem::path& content, const std::string& onlyNumber) {
  const std::optional<std::vector<ConditionSet>> firstViews = ReadFirstViews(content);
  std::vector<ChapterScope> scopes;
  for (const auto& chapter : ChapterCsv::GetCsv().All()) {
    if (!onlyNumber.empty() && chapter->Number != onlyNumber) continue;
    ChapterScope scope{chapter->Number, {}, {}, {}};
    const long number = NumberOf(chapter->Number);
    // Goes through the whole table, so the order of its rows does not matter. Numbers are compared
    // as integers, which puts chapter 9 before chapter 10; as text, "10" would come first.
    for (const auto& other : ChapterCsv::GetCsv().All()) {
      const long otherNumber = NumberOf(other->Number);
      if (otherNumber < 0 || otherNumber > number) continue;
      auto& into = otherNumber == number ? scope.events : scope.earlierEvents;
      for (const auto& event : EventCsv::GetCsv().All())
        if (IsChapterEvent(event->Id(), other->Number)) into.push_back(event->Id());
    }
    // Has to follow the loop, because the conditions are tested against the complete list of
    // earlier events.
    if (firstViews) scope.firstView = FirstView(*firstViews, scope.earlierEvents);
    scopes.push_back(std::move(scope));
  }
  return scopes;
}

}  // namespace game::solve
