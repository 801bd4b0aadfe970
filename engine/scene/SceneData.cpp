/*
 * Turns JSON into detached object trees in two stages. Text is first parsed under a nesting limit;
 * the result is then walked recursively, each object reading its own keys, then its components,
 * then its children. Component fields are read by the functions registered for the type, looked up
 * by name. One LoadContext accompanies the whole walk and holds the current object path and field
 * for error messages, so the readers set `field` before they read a value. Deferred work runs
 * last, when the whole tree exists.
 */
#include "engine/scene/SceneData.h"

#include "engine/core/Component.h"
#include "engine/core/FileText.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/LoadContext.h"

namespace engine {
namespace {

// Writes only the members whose keys are present; the others keep the values the rect already had.
void ReadRect(RectTransform& rect, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a rect object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    ctx.field = "rect." + it.key();
    const std::string& k = it.key();
    if (k == "anchorMin") FieldTraits<Vec2>::Read(rect.anchorMin, *it, ctx);
    else if (k == "anchorMax") FieldTraits<Vec2>::Read(rect.anchorMax, *it, ctx);
    else if (k == "pivot") FieldTraits<Vec2>::Read(rect.pivot, *it, ctx);
    else if (k == "position") FieldTraits<Vec2>::Read(rect.anchoredPosition, *it, ctx);
    else if (k == "size") FieldTraits<Vec2>::Read(rect.sizeDelta, *it, ctx);
    else if (k == "scale") FieldTraits<Vec2>::Read(rect.scale, *it, ctx);
    else if (k == "rotation") FieldTraits<float>::Read(rect.rotation, *it, ctx);
    else if (k == "stretch") {
      // Shorthand: fill the parent.
      bool fill = false;
      FieldTraits<bool>::Read(fill, *it, ctx);
      // nlohmann::json iterates object keys in sorted order, so "stretch" comes after "anchorMin",
      // "anchorMax" and "size" wherever it stands in the file. True therefore overrides all three;
      // false changes nothing.
      if (fill) {
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
      }
    } else ctx.Fail("unknown rect field");
  }
  ctx.field.clear();
}

void ReadComponent(GameObject& object, const nlohmann::json& j, LoadContext& ctx) {
  ctx.field = "components";
  // The `contains` test must come first: operator[] on a const json needs the key to exist.
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    ctx.Fail("each component needs a \"type\"");
  std::string typeName = j["type"].get<std::string>();
  const TypeInfo* type = Registry::Instance().Find(typeName);
  if (!type) ctx.Fail("unknown component type \"" + typeName + "\"");
  // RegisterComponent leaves `create` empty for abstract types, which can serve as bases but not
  // be built from data.
  if (!type->create) ctx.Fail("component type \"" + typeName + "\" is abstract");
  auto component = type->create();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") continue;
    ctx.field = typeName + "." + key;
    // "type" and "enabled" are taken before the registered fields are searched, so a registered
    // field of either name would never be reached from data.
    if (key == "enabled") {
      bool enabled = true;
      FieldTraits<bool>::Read(enabled, *it, ctx);
      component->SetEnabled(enabled);
      continue;
    }
    const FieldInfo<Component>* field = type->FindField(key);
    if (!field) ctx.Fail("unknown field");
    // The reader casts the component to the registered class without a check. That holds because
    // the component was created from the same TypeInfo the field was found through.
    field->read(*component, *it, ctx);
  }
  ctx.field.clear();
  // Attached only when every field has been read; if one fails, the unique_ptr destroys the
  // half-filled component.
  object.AddComponent(std::move(component));
}

// `ctx.objectPath` is the parent's path on entry and again on return: each
// level appends its name and cuts it off when done, so no level keeps a copy
// of the whole path.
std::unique_ptr<GameObject> ReadObject(const nlohmann::json& j, LoadContext& ctx, int depth) {
  if (!j.is_object()) ctx.Fail("expected an object {...}");
  // Checked before any recursion, so it also bounds the call stack: with roots at depth 1, level
  // 100 is accepted and level 101 fails.
  if (depth > SceneData::kMaxObjectDepth)
    ctx.Fail("objects nested deeper than " + std::to_string(SceneData::kMaxObjectDepth) + " levels");
  // The name is read ahead of the other keys because the path in their error messages needs it.
  // Objects without one are called "GameObject".
  std::string name = "GameObject";
  if (j.contains("name")) {
    ctx.field = "name";
    FieldTraits<std::string>::Read(name, j["name"], ctx);
  }
  auto object = std::make_unique<GameObject>(name);
  // For parent path "Room" (length 4) and name "Door" the path becomes "Room/Door", and the resize
  // to 4 at the end restores "Room". A root starts from length 0 and gets no slash.
  const size_t parentLength = ctx.objectPath.size();
  if (parentLength > 0) ctx.objectPath += '/';
  ctx.objectPath += name;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    ctx.field = key;
    if (key == "name" || key == "children" || key == "components") continue;
    if (key == "active") {
      bool active = true;
      FieldTraits<bool>::Read(active, *it, ctx);
      object->SetActive(active);
    } else if (key == "layer") {
      FieldTraits<int>::Read(object->layer, *it, ctx);
    } else if (key == "rect") {
      ReadRect(object->rect, *it, ctx);
    } else {
      ctx.Fail("unknown object key");
    }
  }
  ctx.field.clear();
  // Components wait until the loop above has set the object's own values, whatever the order in
  // the file.
  if (j.contains("components")) {
    if (!j["components"].is_array()) ctx.Fail("\"components\" must be a list");
    for (auto& c : j["components"]) ReadComponent(*object, c, ctx);
  }
  if (j.contains("children")) {
    ctx.field = "children";
    if (!j["children"].is_array()) ctx.Fail("\"children\" must be a list");
    const auto& children = j["children"];
    for (size_t i = 0; i < children.size(); ++i) {
      // A child that is no object or lies too deep fails before its name joins the path, so the
      // index in the parent's list is what locates it.
      ctx.field = "children[" + std::to_string(i) + "]";
      object->AdoptDetachedChild(ReadObject(children[i], ctx, depth + 1));
    }
  }
  ctx.objectPath.resize(parentLength);
  ctx.field.clear();
  return object;
}

}  // namespace

ParsedScene SceneData::ParseScene(const nlohmann::json& data, const std::string& file) {
  LoadContext ctx(file);
  if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
    ctx.Fail("a scene file is {\"objects\": [...]}");
  // Unknown keys are errors here as in objects and components, so a misspelt key is reported
  // rather than ignored.
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "objects") ctx.Fail("unknown scene key \"" + it.key() + "\"");
  ParsedScene scene;
  std::vector<GameObject*> tops;
  const auto& objects = data["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    ctx.objectPath.clear();
    ctx.field = "objects[" + std::to_string(i) + "]";
    scene.roots.push_back(ReadObject(objects[i], ctx, 1));
    tops.push_back(scene.roots.back().get());
  }
  // These pointers stay valid although `roots` grew while they were collected: the vector moves
  // its unique_ptrs, not the objects.
  ctx.SetTopLevel(tops);
  // Runs after the last root is read, so deferred work can reach objects that come later in the
  // file.
  ctx.RunDeferred();
  return scene;
}

std::unique_ptr<GameObject> SceneData::ParseTemplate(const nlohmann::json& data, const std::string& file) {
  LoadContext ctx(file);
  auto root = ReadObject(data, ctx, 1);
  ctx.SetTopLevel({root.get()});
  ctx.RunDeferred();
  return root;
}

nlohmann::json SceneData::ReadFile(const std::filesystem::path& path, const std::string& displayName) {
  // With the error code, `exists` returns false instead of throwing, so a path that cannot be
  // examined is reported as not found.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw SceneDataError(displayName + ": file not found (" + path.string() + ")");
  auto text = ReadWholeFile(path);
  if (!text) throw SceneDataError(displayName + ": cannot be read (" + path.string() + ")");
  return ParseText(*text, displayName);
}

nlohmann::json SceneData::ParseText(const std::string& text, const std::string& displayName) {
  // The depth is checked while parsing, so a hostile file never becomes a
  // tree deep enough to overflow a reader that walks it.
  auto limitDepth = [&displayName](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // The limit is 2 * 100 + 64 = 264: each object level costs two JSON levels, the object and its
    // "children" list. The exception passes through the handler below, which catches only parse
    // errors.
    if (depth > SceneData::kMaxJsonDepth)
      throw SceneDataError(displayName + ": nested deeper than " + std::to_string(SceneData::kMaxJsonDepth) + " levels");
    return true;
  };
  try {
    return nlohmann::json::parse(text, limitDepth);
  } catch (const nlohmann::json::parse_error& e) {
    throw SceneDataError(displayName + ": not valid JSON: " + e.what());
  }
}

}  // namespace engine
