/*
 * Compares the names used by the EventData rules with those in the view templates, in both
 * directions. Each side is first gathered into sets over all templates or all rules, so it does
 * not matter which template holds a name. A rule that names something absent is an error at the
 * rule's row, while a touch area that no rule names is only a warning at the template's line.
 * Riddles and scripted puzzles are compared with the rules in the same way, but only from the
 * rule's side.
 */
#include <set>
#include <string>
#include <typeinfo>

#include "game/data/EventDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/scene_events/EventCharacter.h"
#include "game/scene_events/EventObjectFilter.h"
#include "game/scene_events/EventTextObject.h"
#include "game/scene_events/riddles/EventRiddle.h"
#include "game/scene_events/scripts/EventOriginal.h"
#include "game/tools/check/Checks.h"

namespace game::check {
namespace {

// The names a tap reaches the rules by: touch areas' object names and
// characters' CharacterKeys.
std::set<std::string> TouchAreaNames(const Content& content) {
  std::set<std::string> names;
  for (const auto& [resource, file] : content.templates) {
    file.ForEach<EventInterface>([&](const engine::GameObject& object, const EventInterface&) { names.insert(object.name); });
    file.ForEach<EventCharacter>([&](const engine::GameObject&, const EventCharacter& character) {
      names.insert(character.CharacterKey);
    });
  }
  return names;
}

std::set<std::string> NamesInRules() {
  std::set<std::string> names;
  // Takes the names of rules with any trigger, not just taps, so an area named only by a riddle
  // rule still counts as used.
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
    // Only these two triggers are held to touch area names here; the names of "Riddle" rules are
    // compared with riddle objects in CheckPuzzleRules.
    if (rule.Trigger != "Tap" && rule.Trigger != "UseItem") continue;
    ForEachPiece(rule.EventNames, ' ', [&](std::string_view name) {
      // Each name is tested by itself: for "Door Window", with only Door in the templates, the one
      // finding is for Window. The set holds std::string, so the view is copied for the lookup.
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
  for (const auto& [resource, file] : content.templates) {
    file.ForEach<EventRiddle>([&](const engine::GameObject& object, const EventRiddle&) {
      puzzles.riddles.insert(object.name);
    });
    file.ForEach<EventOriginal>([&](const engine::GameObject&, const EventOriginal& script) {
      puzzles.scriptEvents.insert(script.EventId);
    });
  }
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
    // Trigger and Result are separate columns, so one rule can go through both this test and the
    // one for "Original" below.
    if (rule.Trigger == "Riddle")
      ForEachPiece(rule.EventNames, ' ', [&](std::string_view name) {
        if (!name.empty() && !puzzles.riddles.contains(std::string(name)))
          findings.Error(lines.file, lines.LineOf(i),
                         "rule " + rule.Id() + ": EventNames names \"" + std::string(name) +
                             "\", which is no riddle in any view template");
        return true;
      });
    // EventId is compared whole, as a single id, and not split at spaces like EventNames.
    if (rule.Result == "Original" && !puzzles.scriptEvents.contains(rule.EventId))
      findings.Error(lines.file, lines.LineOf(i),
                     "rule " + rule.Id() + ": no scripted puzzle in any view template has the EventId \"" +
                         rule.EventId + "\"");
  }
}

void CheckUnusedAreas(const Content& content, const std::set<std::string>& named, Findings& findings) {
  for (const auto& entry : content.templates) {
    const JsonFile& file = entry.second;  // named: clang before 16 cannot capture a structured binding
    // Stays silent for an area that some rule names. The line is searched for in the raw template
    // text by the name key and the quoted name; the closing quote keeps "Door" from matching
    // "DoorKnob".
    auto warn = [&](const engine::GameObject& object, const char* what) {
      if (named.contains(object.name)) return;
      findings.Warning(file.file, LineWith(file.text, {"\"name\"", "\"" + object.name + "\""}),
                       "the touch area \"" + object.name + "\" " + what);
    };
    // A text object may stand alone with its own text; plain objects and filters need a rule.
    file.ForEach<EventObject>([&](const engine::GameObject& object, const EventObject& area) {
      // The exact type is compared because classes derived from EventObject arrive here too.
      // Without this test a text object would be warned about here even when it has its own text.
      if (typeid(area) == typeid(EventObject)) warn(object, "is named by no rule");
    });
    file.ForEach<EventObjectFilter>([&](const engine::GameObject& object, const EventObjectFilter&) {
      warn(object, "is named by no rule");
    });
    file.ForEach<EventTextObject>([&](const engine::GameObject& object, const EventTextObject& area) {
      // An empty group list means that the object has no text of its own, so without a rule a tap
      // on it has nothing to show.
      if (area.EventText.GroupIds.empty()) warn(object, "is named by no rule and has no text");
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
