/*
 * Follows the names that table rows and scene components hold to what they point at, and adds an
 * error when one leads nowhere. The rule and item passes pair record i of a table with its line in
 * TableLines, while the component pass walks the object trees of a template or scene and finds
 * lines by searching the file's text. The passes share small helpers that do the lookup and word
 * the finding. Tables are read through their GetCsv() caches, so LoadContent must have run first.
 */
#include <set>
#include <string>
#include <string_view>

#include "game/data/EventCsv.h"
#include "game/data/EventDataCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/TextDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/events/ParsedCondition.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "game/scene_events/EventObjectViewTransition.h"
#include "game/scene_events/EventTextObject.h"
#include "game/scene_events/EventViewTransition.h"
#include "game/scene_events/scripts/EventOriginal.h"
#include "game/scenes/MainScene.h"
#include "game/tools/check/Checks.h"
#include "game/views/DefaultView.h"

namespace game::check {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Each space-separated piece of `list`, empty pieces left out.
template <class Visit>
void ForEachName(std::string_view list, Visit&& visit) {
  // Splitting "a  b" with two spaces gives an empty piece in the middle; it is dropped, so a
  // doubled, leading or trailing space never causes a lookup of an empty name.
  ForEachPiece(list, ' ', [&](std::string_view name) {
    if (!name.empty()) visit(name);
    return true;
  });
}

void CheckCondition(std::string_view condition, const std::string& what, const std::string& file, int line,
                    Findings& findings) {
  const ParsedCondition parsed(condition);
  for (std::string_view id : parsed.EventIds()) {
    // The empty id is tested before the lookup, so a term with no id gets its own message instead
    // of one about an unknown event named "".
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
    // What Param1 holds depends on Result: item ids for GetItem, text groups for ShowText. With
    // other results it isn't looked up here, since a name of another kind would be reported as a
    // missing item or group.
    if (rule.Result == "GetItem")
      ForEachName(rule.Param1, [&](std::string_view id) {
        CheckItem(id, name + ": Param1", lines.file, line, findings);
      });
    // Param2 goes by Trigger rather than Result, so one rule can have both parameters checked:
    // Trigger UseItem with Result GetItem looks up the items in Param2 and in Param1.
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
    // An item may have no text group, so an empty id is skipped instead of being reported as a
    // group without rows.
    if (!item.TextGroupId.empty()) CheckTextGroup(item.TextGroupId, name + ": TextGroupId", lines.file, line, findings);
  }
}

std::string ObjectName(const engine::GameObject& object) { return "object " + Quoted(object.name); }

// A scripted puzzle's text-group fields: its registered fields whose names
// end in "TextGroup" or "GroupId", as given in the file.
void CheckScriptTextGroups(const JsonFile& file, const engine::GameObject& object, const EventOriginal& script,
                           Findings& findings) {
  const nlohmann::json* data = file.DataOf(object, script);
  if (!data) return;
  // Climbs from the script's own type through its bases, so text-group fields registered on a base
  // class are checked as well.
  for (const engine::TypeInfo* type = script.Type(); type; type = type->Base())
    for (const engine::FieldInfo<engine::Component>& field : type->fields) {
      if (!(field.name.ends_with("TextGroup") || field.name.ends_with("GroupId"))) continue;
      // Reads the JSON by registered name, so one loop serves any class derived from
      // EventOriginal. A field the file leaves out, or gives as something other than a string, is
      // skipped and its default isn't checked.
      const auto value = data->find(field.name);
      if (value == data->end() || !value->is_string()) continue;
      const std::string group = value->get<std::string>();
      CheckTextGroup(group, ObjectName(object) + ": " + field.name, file.file,
                     LineWith(file.text, {Quoted(field.name), Quoted(group)}), findings);
    }
}

void CheckFile(const Content& content, const JsonFile& file, Findings& findings) {
  // Needs the field and its value, both in quotes, on the same line of the file, and gives the
  // first such line or 0.
  auto lineOf = [&file](std::string_view field, std::string_view value) {
    return LineWith(file.text, {Quoted(field), Quoted(value)});
  };
  file.ForEach<EventTextObject>([&](const engine::GameObject& object, const EventTextObject& area) {
    const EventTextCondition& text = area.EventText;
    const std::string what = ObjectName(object) + ": EventText.GroupIds";
    // The line is searched with the whole list, not the single group: for "a b" the file holds
    // "GroupIds" beside "a b", and a search for "a" in quotes would not match.
    ForEachName(text.GroupIds, [&](std::string_view group) {
      CheckTextGroup(group, what, file.file, lineOf("GroupIds", text.GroupIds), findings);
    });
    CheckCondition(text.Condition, ObjectName(object) + ": EventText.Condition", file.file,
                   lineOf("Condition", text.Condition), findings);
  });
  file.ForEach<EventOriginal>([&](const engine::GameObject& object, const EventOriginal& script) {
    CheckScriptTextGroups(file, object, script, findings);
  });
  file.ForEach<DefaultView>([&](const engine::GameObject&, const DefaultView& view) {
    const std::pair<const char*, const std::string*> links[] = {
        {"LeftViewName", &view.LeftViewName}, {"RightViewName", &view.RightViewName}, {"BackViewName", &view.BackViewName}};
    // An empty name is no link and is skipped; the pairs above give each value its JSON field name
    // for the message and the line search.
    for (const auto& [field, name] : links)
      if (!name->empty())
        CheckView(content, *name, std::string("DefaultView.") + field, file.file, lineOf(field, *name), findings);
  });
  // Unlike the DefaultView links, an empty Key is looked up too, and is reported unless the
  // catalog holds an empty address.
  file.ForEach<EventObjectViewTransition>([&](const engine::GameObject& object, const EventObjectViewTransition& area) {
    CheckView(content, area.Key, ObjectName(object) + ": EventObjectViewTransition.Key", file.file,
              lineOf("Key", area.Key), findings);
  });
  file.ForEach<EventViewTransition>([&](const engine::GameObject& object, const EventViewTransition& opener) {
    CheckView(content, opener.ViewLabel, ObjectName(object) + ": EventViewTransition.ViewLabel", file.file,
              lineOf("ViewLabel", opener.ViewLabel), findings);
  });
  file.ForEach<MainScene>([&](const engine::GameObject&, const MainScene& scene) {
    for (const ConditionSet& entry : scene.FirstViewConditions) {
      const int line = lineOf("Value", entry.Value);
      CheckView(content, entry.Value, "MainScene.FirstViewConditions", file.file, line, findings);
      CheckCondition(entry.Condition, "MainScene.FirstViewConditions", file.file, line, findings);
    }
  });
  file.ForEach<engine::Image>([&](const engine::GameObject& object, const engine::Image& image) {
    const std::string& sprite = image.sprite.path;
    const std::string what = ObjectName(object) + ": the sprite " + Quoted(sprite);
    if (sprite.empty()) return;
    // Tested first so that a path such as "../x" is reported as leaving Resources/ and never
    // reaches ResourceExists; a sprite gets one finding at most.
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
