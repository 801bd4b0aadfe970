#include <set>
#include <string>

#include "game/data/EventDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/tools/ComponentKinds.h"
#include "game/tools/check/Checks.h"
#include "game/tools/SceneJson.h"

namespace game::check {
namespace {

// The components that make an object a touch area (EventInterface and its kinds).
constexpr const char* kTouchAreaTypes[] = {"EventInterface", "EventObject", "EventObjectFilter", "EventTextObject",
                                           "EventObjectViewTransition"};

// The names a tap reaches the rules by: touch areas' object names and
// characters' CharacterKeys.
std::set<std::string> TouchAreaNames(const Content& content) {
  std::set<std::string> names;
  for (const auto& [resource, file] : content.templates) {
    for (const char* type : kTouchAreaTypes)
      ForEachComponent(file.data, type, [&](const nlohmann::json& object, const nlohmann::json&) {
        names.insert(TextOf(object, "name"));
      });
    ForEachComponent(file.data, "EventCharacter", [&](const nlohmann::json&, const nlohmann::json& component) {
      names.insert(TextOf(component, "CharacterKey"));
    });
  }
  return names;
}

std::set<std::string> NamesInRules() {
  std::set<std::string> names;
  for (const auto& rule : EventDataCsv::GetCsv().All())
    ForEachPiece(rule->EventNames, ' ', [&](std::string_view name) {
      if (!name.empty()) names.emplace(name);
      return true;
    });
  return names;
}

void CheckRuleTargets(const Content& content, const std::set<std::string>& areas, Findings& findings) {
  const TableLines& lines = content.tables.at("EventData");
  const auto& rules = EventDataCsv::GetCsv().All();
  for (size_t i = 0; i < rules.size(); ++i) {
    const EventData& rule = *rules[i];
    if (rule.Trigger != "Tap" && rule.Trigger != "UseItem") continue;
    ForEachPiece(rule.EventNames, ' ', [&](std::string_view name) {
      if (!name.empty() && !areas.contains(std::string(name)))
        findings.Error(lines.file, lines.LineOf(i),
                       "rule " + rule.Id() + ": EventNames names \"" + std::string(name) +
                           "\", which is no touch area in any view template");
      return true;
    });
  }
}

// The names of the objects carrying a riddle, and the EventIds of the
// scripted puzzles, in every template.
struct Puzzles {
  std::set<std::string> riddles, scriptEvents;
};

Puzzles PuzzlesInTemplates(const Content& content) {
  Puzzles puzzles;
  for (const auto& [resource, file] : content.templates)
    ForEachObjectInFile(file.data, [&](const nlohmann::json& object) {
      for (const nlohmann::json& component : ListOf(object, "components")) {
        const std::string type = TextOf(component, "type");
        if (IsComponentOf(type, "EventRiddle")) puzzles.riddles.insert(TextOf(object, "name"));
        if (IsComponentOf(type, "EventOriginal")) puzzles.scriptEvents.insert(TextOf(component, "EventId"));
      }
    });
  return puzzles;
}

// A "Riddle" rule names riddles that exist; an "Original" rule starts a
// scripted puzzle that exists.
void CheckPuzzleRules(const Content& content, Findings& findings) {
  const Puzzles puzzles = PuzzlesInTemplates(content);
  const TableLines& lines = content.tables.at("EventData");
  const auto& rules = EventDataCsv::GetCsv().All();
  for (size_t i = 0; i < rules.size(); ++i) {
    const EventData& rule = *rules[i];
    if (rule.Trigger == "Riddle")
      ForEachPiece(rule.EventNames, ' ', [&](std::string_view name) {
        if (!name.empty() && !puzzles.riddles.contains(std::string(name)))
          findings.Error(lines.file, lines.LineOf(i),
                         "rule " + rule.Id() + ": EventNames names \"" + std::string(name) +
                             "\", which is no riddle in any view template");
        return true;
      });
    if (rule.Result == "Original" && !puzzles.scriptEvents.contains(rule.EventId))
      findings.Error(lines.file, lines.LineOf(i),
                     "rule " + rule.Id() + ": no scripted puzzle in any view template has the EventId \"" +
                         rule.EventId + "\"");
  }
}

bool HasText(const nlohmann::json& eventTextObject) {
  auto text = eventTextObject.find("EventText");
  return text != eventTextObject.end() && text->is_object() && !TextOf(*text, "GroupIds").empty();
}

void CheckUnusedAreas(const Content& content, const std::set<std::string>& named, Findings& findings) {
  for (const auto& entry : content.templates) {
    const JsonFile& file = entry.second;  // named: clang before 16 cannot capture a structured binding
    auto warn = [&](const nlohmann::json& object, const char* what) {
      const std::string name = TextOf(object, "name");
      if (named.contains(name)) return;
      findings.Warning(file.file, LineWith(file.text, {"\"name\"", "\"" + name + "\""}),
                       "the touch area \"" + name + "\" " + what);
    };
    for (const char* type : {"EventObject", "EventObjectFilter"})
      ForEachComponent(file.data, type, [&](const nlohmann::json& object, const nlohmann::json&) {
        warn(object, "is named by no rule");
      });
    ForEachComponent(file.data, "EventTextObject", [&](const nlohmann::json& object, const nlohmann::json& component) {
      if (!HasText(component)) warn(object, "is named by no rule and has no text");
    });
  }
}

}  // namespace

void CheckTouchAreas(const Content& content, Findings& findings) {
  CheckRuleTargets(content, TouchAreaNames(content), findings);
  CheckUnusedAreas(content, NamesInRules(), findings);
  CheckPuzzleRules(content, findings);
}

}  // namespace game::check
