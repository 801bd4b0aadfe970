/*
 * Checks that templates and scenes hold the components, list sizes and named parts required of
 * them. The close-up pass runs over the templates, the settings pass over the scenes, and the last
 * pass over the one main scene. Each walks the built object trees with ForEach and finds lines by
 * searching the file's text. No table is read here, so these checks can run even when tables
 * failed to load.
 */
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SettingsView.h"
#include "game/text/TextView.h"
#include "game/tools/check/Checks.h"
#include "game/ui/ItemsView.h"
#include "game/views/SquareView.h"

namespace game::check {
namespace {

constexpr const char* kMainScene = "MainScene";
constexpr size_t kInventorySlots = 4;
constexpr size_t kPortraitContainers = 3;

// Whether the state has an event with calls at (or after) its end.
bool HasEndEvent(const engine::AnimationState& state) {
  return std::any_of(state.events.begin(), state.events.end(), [&](const engine::AnimationEvent& event) {
    // The small tolerance absorbs float rounding: with length 0.5 an event at 0.49995 counts as
    // the end and one at 0.49 doesn't. An event with no calls doesn't count, whatever its time.
    return event.time >= state.length - 1e-4f && !event.calls.Empty();
  });
}

void CheckCloseUpAnimations(const JsonFile& file, Findings& findings) {
  file.ForEach<SquareView>([&](const engine::GameObject& object, const SquareView&) {
    const std::string& name = object.name;
    const int line = LineWith(file.text, {"\"SquareView\""});
    const engine::Animator* animator = object.GetComponent<engine::Animator>();
    if (!animator) {
      findings.Error(file.file, line, "the close-up \"" + name + "\" has no Animator");
      // Ends only this visit, as there are no states to look at without an Animator; the walk goes
      // on to the file's other close-ups.
      return;
    }
    for (const char* wanted : {"SquareViewOpenAnimation", "SquareViewCloseAnimation"}) {
      const int index = animator->states.IndexOf(wanted);
      // A negative index means the state is missing; testing it first keeps it from being cast to
      // size_t and used to index the list.
      if (index < 0)
        findings.Error(file.file, line, "the close-up \"" + name + "\" has no animation state " + wanted);
      else if (!HasEndEvent(animator->states.list[static_cast<size_t>(index)]))
        findings.Error(file.file, LineWith(file.text, {"\"name\"", wanted}),
                       "the close-up \"" + name + "\": " + wanted + " has no event at its end");
    }
  });
}

// Reports a requirement on the size of a list of every T in the file: at
// least one entry (count 0) or exactly `count`; and no T at all.
template <class T>
void RequireListSize(const JsonFile& file, const char* type, const char* field, size_t count,
                     size_t (*size)(const T&), Findings& findings) {
  bool seen = false;
  file.ForEach<T>([&](const engine::GameObject&, const T& component) {
    seen = true;
    const size_t entries = size(component);
    // With count 0, an empty list gives "has 0 entries, at least one wanted"; with count 4, three
    // entries give "has 3 entries, 4 wanted" and five fail too.
    if (count == 0 ? entries > 0 : entries == count) return;
    const std::string wanted = count == 0 ? "at least one" : std::to_string(count);
    findings.Error(file.file, LineWith(file.text, {"\"" + std::string(field) + "\""}),
                   std::string(type) + "." + field + " has " + std::to_string(entries) + " entries, " + wanted +
                       " wanted");
  });
  // Without this, a file with no T would pass, since the visit above never runs.
  if (!seen) findings.Error(file.file, 0, std::string("no ") + type + " component");
}

void CheckMainScene(const Content& content, Findings& findings) {
  auto scene = content.scenes.find(kMainScene);
  // Built by hand because a scene that is missing or didn't load has no JsonFile to take the name
  // from.
  const std::string fileName = std::string("Scenes/") + kMainScene + ".json";
  if (scene == content.scenes.end()) {
    findings.Error(fileName, 0, "the main scene is missing or can't be read");
    return;
  }
  const JsonFile& file = scene->second;
  RequireListSize<MainScene>(file, "MainScene", "FirstViewConditions", 0,
                             [](const MainScene& c) { return c.FirstViewConditions.size(); }, findings);
  RequireListSize<ItemsView>(file, "ItemsView", "itemFrames", kInventorySlots,
                             [](const ItemsView& c) { return c.itemFrames.size(); }, findings);
  RequireListSize<TextView>(file, "TextView", "CharacterContainers", kPortraitContainers,
                            [](const TextView& c) { return c.CharacterContainers.size(); }, findings);
}

// A settings panel's toggle lists each hold the toggle named "on", which
// stands for the setting's value. A list left out of the file is not asked for.
void CheckSettingsToggles(const JsonFile& file, Findings& findings) {
  file.ForEach<SettingsView>([&](const engine::GameObject& object, const SettingsView& view) {
    const nlohmann::json* data = file.DataOf(object, view);
    const std::pair<const char*, const std::vector<engine::Ref<engine::Toggle>>*> lists[] = {
        {"Toggles", &view.Toggles}, {"AdsToggles", &view.AdsToggles}};
    for (const auto& [field, toggles] : lists) {
      if (!data || !data->contains(field)) continue;
      // The Ref is tested before gameObject() because an entry may be unset. A list that is
      // present but empty has no "on" either and is reported.
      const bool hasOn = std::any_of(toggles->begin(), toggles->end(), [](const engine::Ref<engine::Toggle>& toggle) {
        return toggle && toggle->gameObject().name == "on";
      });
      if (!hasOn)
        findings.Error(file.file, LineWith(file.text, {"\"" + std::string(field) + "\""}),
                       std::string("SettingsView.") + field + " has no toggle named \"on\"");
    }
  });
}

}  // namespace

void CheckSceneRequirements(const Content& content, Findings& findings) {
  for (const auto& [resource, file] : content.templates) CheckCloseUpAnimations(file, findings);
  for (const auto& [name, file] : content.scenes) CheckSettingsToggles(file, findings);
  CheckMainScene(content, findings);
}

}  // namespace game::check
