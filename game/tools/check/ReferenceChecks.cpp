#include <set>
#include <string>
#include <string_view>

#include "game/data/EventCsv.h"
#include "game/data/EventDataCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/TextDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/events/ParsedCondition.h"
#include "game/tools/check/Checks.h"
#include "game/tools/ComponentKinds.h"
#include "game/tools/SceneJson.h"

namespace game::check {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Each space-separated piece of `list`, empty pieces left out.
template <class Visit>
void ForEachName(std::string_view list, Visit&& visit) {
  ForEachPiece(list, ' ', [&](std::string_view name) {
    if (!name.empty()) visit(name);
    return true;
  });
}

void CheckCondition(std::string_view condition, const std::string& what, const std::string& file, int line,
                    Findings& findings) {
  const ParsedCondition parsed(condition);
  for (std::string_view id : parsed.EventIds()) {
    if (id.empty())
      findings.Error(file, line, what + " " + Quoted(condition) + " has a term without an event id");
    else if (!EventCsv::GetCsv().GetEvent(id))
      findings.Error(file, line, what + " names the event " + Quoted(id) + ", which is not in the Event table");
  }
}

void CheckItem(std::string_view id, const std::string& what, const std::string& file, int line,
               Findings& findings) {
  if (!ItemDataCsv::GetCsv().GetById(id))
    findings.Error(file, line, what + " names the item " + Quoted(id) + ", which is not in ItemData");
}

void CheckTextGroup(std::string_view group, const std::string& what, const std::string& file, int line,
                    Findings& findings) {
  if (TextDataCsv::GetCsv().GetByGroupId(group).empty())
    findings.Error(file, line, what + " names the text group " + Quoted(group) + ", which has no TextData row");
}

void CheckView(const Content& content, std::string_view view, const std::string& what, const std::string& file,
               int line, Findings& findings) {
  if (!content.catalog.contains(std::string(view)))
    findings.Error(file, line, what + " names the view " + Quoted(view) + ", which is not in the catalog");
}

void CheckRules(const Content& content, Findings& findings) {
  const TableLines& lines = content.tables.at("EventData");
  const auto& rules = EventDataCsv::GetCsv().All();
  for (size_t i = 0; i < rules.size(); ++i) {
    const EventData& rule = *rules[i];
    const int line = lines.LineOf(i);
    const std::string name = "rule " + rule.Id();
    if (!EventCsv::GetCsv().GetEvent(rule.EventId))
      findings.Error(lines.file, line, name + ": EventId " + Quoted(rule.EventId) + " is not in the Event table");
    CheckCondition(rule.Conditions, name + ": Conditions", lines.file, line, findings);
    CheckCondition(rule.DeleteConditions, name + ": DeleteConditions", lines.file, line, findings);
    if (rule.Result == "GetItem")
      ForEachName(rule.Param1, [&](std::string_view id) {
        CheckItem(id, name + ": Param1", lines.file, line, findings);
      });
    if (rule.Trigger == "UseItem")
      ForEachName(rule.Param2, [&](std::string_view id) {
        CheckItem(id, name + ": Param2", lines.file, line, findings);
      });
    ForEachName(rule.DeleteItems, [&](std::string_view id) {
      CheckItem(id, name + ": DeleteItems", lines.file, line, findings);
    });
    if (rule.Result == "ShowText")
      ForEachName(rule.Param1, [&](std::string_view group) {
        CheckTextGroup(group, name + ": Param1", lines.file, line, findings);
      });
  }
}

void CheckItems(const Content& content, Findings& findings) {
  const TableLines& lines = content.tables.at("ItemData");
  const auto& items = ItemDataCsv::GetCsv().All();
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemData& item = *items[i];
    const int line = lines.LineOf(i);
    const std::string name = "item " + Quoted(item.Id());
    if (!content.ResourceExists("Sprites/Items/" + item.Id() + "_icon"))
      findings.Error(lines.file, line, name + " has no icon Sprites/Items/" + item.Id() + "_icon");
    if (!content.TemplateAt(item.Id()))
      findings.Error(lines.file, line, name + " has no close-up template at the catalog address " + Quoted(item.Id()));
    if (!item.TextGroupId.empty()) CheckTextGroup(item.TextGroupId, name + ": TextGroupId", lines.file, line, findings);
  }
}

void CheckFile(const Content& content, const JsonFile& file, Findings& findings) {
  auto lineOf = [&file](std::string_view field, std::string_view value) {
    return LineWith(file.text, {Quoted(field), Quoted(value)});
  };
  ForEachComponent(file.data, "EventTextObject", [&](const nlohmann::json& object, const nlohmann::json& component) {
    const auto text = component.find("EventText");
    if (text == component.end() || !text->is_object()) return;
    const std::string groups = TextOf(*text, "GroupIds");
    const std::string what = "object " + Quoted(TextOf(object, "name")) + ": EventText.GroupIds";
    ForEachName(groups, [&](std::string_view group) {
      CheckTextGroup(group, what, file.file, lineOf("GroupIds", groups), findings);
    });
    CheckCondition(TextOf(*text, "Condition"), "object " + Quoted(TextOf(object, "name")) + ": EventText.Condition",
                   file.file, lineOf("Condition", TextOf(*text, "Condition")), findings);
  });
  // A scripted puzzle's text-group fields ("...TextGroup", "...GroupId").
  ForEachObjectInFile(file.data, [&](const nlohmann::json& object) {
    for (const nlohmann::json& component : ListOf(object, "components")) {
      if (!IsComponentOf(TextOf(component, "type"), "EventOriginal")) continue;
      for (const auto& [field, value] : component.items()) {
        if (!value.is_string() || !(field.ends_with("TextGroup") || field.ends_with("GroupId"))) continue;
        const std::string group = value.get<std::string>();
        CheckTextGroup(group, "object " + Quoted(TextOf(object, "name")) + ": " + field, file.file,
                       lineOf(field, group), findings);
      }
    }
  });
  ForEachComponent(file.data, "DefaultView", [&](const nlohmann::json&, const nlohmann::json& component) {
    for (const char* field : {"LeftViewName", "RightViewName", "BackViewName"}) {
      const std::string view = TextOf(component, field);
      if (!view.empty()) CheckView(content, view, std::string("DefaultView.") + field, file.file, lineOf(field, view), findings);
    }
  });
  ForEachComponent(file.data, "EventObjectViewTransition", [&](const nlohmann::json& object, const nlohmann::json& component) {
    const std::string key = TextOf(component, "Key");
    CheckView(content, key, "object " + Quoted(TextOf(object, "name")) + ": EventObjectViewTransition.Key", file.file,
              lineOf("Key", key), findings);
  });
  ForEachComponent(file.data, "EventViewTransition", [&](const nlohmann::json& object, const nlohmann::json& component) {
    const std::string label = TextOf(component, "ViewLabel");
    CheckView(content, label, "object " + Quoted(TextOf(object, "name")) + ": EventViewTransition.ViewLabel", file.file,
              lineOf("ViewLabel", label), findings);
  });
  ForEachComponent(file.data, "MainScene", [&](const nlohmann::json&, const nlohmann::json& component) {
    const auto conditions = component.find("FirstViewConditions");
    if (conditions == component.end() || !conditions->is_array()) return;
    for (const nlohmann::json& entry : *conditions) {
      const std::string view = TextOf(entry, "Value");
      const int line = lineOf("Value", view);
      CheckView(content, view, "MainScene.FirstViewConditions", file.file, line, findings);
      CheckCondition(TextOf(entry, "Condition"), "MainScene.FirstViewConditions", file.file, line, findings);
    }
  });
  ForEachComponent(file.data, "Image", [&](const nlohmann::json& object, const nlohmann::json& component) {
    const std::string sprite = TextOf(component, "sprite");
    const std::string what = "object " + Quoted(TextOf(object, "name")) + ": the sprite " + Quoted(sprite);
    if (sprite.empty()) return;
    if (LeavesResources(sprite))
      findings.Error(file.file, lineOf("sprite", sprite), what + " leaves Resources/ (refused at run time)");
    else if (!content.ResourceExists(sprite))
      findings.Error(file.file, lineOf("sprite", sprite), what + " does not exist");
  });
}

}  // namespace

void CheckReferences(const Content& content, Findings& findings) {
  CheckRules(content, findings);
  CheckItems(content, findings);
  for (const auto& [name, file] : content.templates) CheckFile(content, file, findings);
  for (const auto& [name, file] : content.scenes) CheckFile(content, file, findings);
}

}  // namespace game::check
