#include <set>
#include <string>

#include "game/data/EventDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/tools/check/Checks.h"
#include "game/tools/SceneJson.h"

namespace game::check {
namespace {

// The components that make an object a touch area (EventInterface and its kinds).
constexpr const char* kTouchAreaTypes[] = {"EventInterface", "EventObject", "EventObjectFilter", "EventTextObject",
                                           "EventObjectViewTransition"};

std::set<std::string> TouchAreaNames(const Content& content) {
  std::set<std::string> names;
  for (const auto& [resource, file] : content.templates)
    for (const char* type : kTouchAreaTypes)
      ForEachComponent(file.data, type, [&](const nlohmann::json& object, const nlohmann::json&) {
        names.insert(TextOf(object, "name"));
      });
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

bool HasText(const nlohmann::json& eventTextObject) {
  auto text = eventTextObject.find("EventText");
  return text != eventTextObject.end() && text->is_object() && !TextOf(*text, "GroupIds").empty();
}

void CheckUnusedAreas(const Content& content, const std::set<std::string>& named, Findings& findings) {
  for (const auto& [resource, file] : content.templates) {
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
}

}  // namespace game::check
