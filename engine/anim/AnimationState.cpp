/*
 * Turns JSON into checked animation states and, at play time, into property values on objects. A
 * track's property is read before its keys, since it decides how their values are parsed; then the
 * list is checked for names, lengths and event order. Whether a track's object and component exist
 * is checked by a deferred call, once the objects are there. Sample relies on these checks: at
 * least one key per track, with times that do not decrease.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// What the target must have besides its layout rectangle, which is part of GameObject itself;
// hence Nothing for the layout properties.
enum class Needs { Nothing, Graphic, CanvasGroup };

struct PropertyInfo {
  const char* name;
  AnimatedProperty property;
  int channels;  // 1: a number, 2: [x, y], 4: a colour
  Needs needs;
};

// A new property needs a row here and a case in AnimationTrack::Apply, with enough channels for
// what that case reads. The table has static lifetime, so deferred checks may keep references to
// its rows.
constexpr PropertyInfo kProperties[] = {
    {"position", AnimatedProperty::Position, 2, Needs::Nothing}, {"size", AnimatedProperty::Size, 2, Needs::Nothing},
    {"scale", AnimatedProperty::Scale, 2, Needs::Nothing},       {"rotation", AnimatedProperty::Rotation, 1, Needs::Nothing},
    {"color", AnimatedProperty::Color, 4, Needs::Graphic},       {"alpha", AnimatedProperty::Alpha, 1, Needs::CanvasGroup},
};

// Collects the names while searching, so that a failure can list them. Nothing is returned after
// Fail, so this relies on Fail not coming back.
const PropertyInfo& ReadProperty(const nlohmann::json& j, LoadContext& ctx) {
  std::string names;
  for (auto& p : kProperties) {
    if (j.is_string() && j.get<std::string>() == p.name) return p;
    names += names.empty() ? p.name : std::string(", ") + p.name;
  }
  ctx.Fail((j.is_string() ? "unknown property \"" + j.get<std::string>() + "\"" : "expected a property name") + " (one of " + names +
           ")");
}

AnimationValue ReadValue(const PropertyInfo& property, const nlohmann::json& j, LoadContext& ctx) {
  switch (property.channels) {
    case 1: {
      float v = 0;
      FieldTraits<float>::Read(v, j, ctx);
      return {v, 0, 0, 0};
    }
    case 2: {
      Vec2 v;
      FieldTraits<Vec2>::Read(v, j, ctx);
      return {v.x, v.y, 0, 0};
    }
    default: {
      Color c = detail::ReadColor(j, ctx);
      return {c.r, c.g, c.b, c.a};
    }
  }
}

// The index is added to ctx.field for each key, so a failure in the third key is raised at "[2]";
// the outer name is put back for what is read next.
std::vector<AnimationKey> ReadKeys(const PropertyInfo& property, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array() || j.empty()) ctx.Fail("expected a list of keys [[time, value], ...]");
  std::vector<AnimationKey> keys;
  const std::string outer = ctx.field;
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.field = outer + "[" + std::to_string(i) + "]";
    const auto& key = j[i];
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) ctx.Fail("expected a key [time, value]");
    AnimationKey k{key[0].get<float>(), ReadValue(property, key[1], ctx)};
    if (k.time < 0) ctx.Fail("a key time cannot be negative");
    // Equal times are allowed and make a jump: with keys at 0, 0.5, 0.5 and 1, Sample blends
    // towards the second key before 0.5 and starts from the third at 0.5.
    if (!keys.empty() && k.time < keys.back().time) ctx.Fail("key times must not decrease");
    keys.push_back(k);
  }
  ctx.field = outer;
  return keys;
}

// Once the whole file is read: the track's object and the component its
// property needs must exist.
void CheckTarget(const std::string& path, const PropertyInfo& property, LoadContext& ctx) {
  GameObject* self = ctx.ResolveObject(ctx.objectPath);
  GameObject* target = path.empty() ? self : self->Find(path);
  if (!target) ctx.Fail("no object \"" + path + "\" below \"" + self->name + "\"");
  const bool has = property.needs == Needs::Graphic       ? target->GetComponent<Graphic>() != nullptr
                   : property.needs == Needs::CanvasGroup ? target->GetComponent<CanvasGroup>() != nullptr
                                                          : true;
  if (!has)
    ctx.Fail("property \"" + std::string(property.name) + "\" needs a " +
             (property.needs == Needs::Graphic ? "Graphic" : "CanvasGroup") + " on \"" + target->name + "\"");
}

// Looks only at each track's last key, the latest because ReadKeys refuses decreasing times.
// Without tracks and events the result is 0.
float LastTime(const AnimationState& state) {
  float last = 0;
  for (auto& t : state.tracks) last = std::max(last, t.keys.back().time);
  for (auto& e : state.events) last = std::max(last, e.time);
  return last;
}

void CheckState(AnimationState& state, std::set<std::string>& names, LoadContext& ctx) {
  if (state.name.empty()) ctx.Fail("a state needs a \"name\"");
  if (!names.insert(state.name).second) ctx.Fail("two states are named \"" + state.name + "\"");
  for (auto& e : state.events)
    if (e.time < 0) ctx.Fail("state \"" + state.name + "\" has an event at a negative time");
  const float last = LastTime(state);
  if (state.length < 0) state.length = last;
  if (last > state.length)
    ctx.Fail("state \"" + state.name + "\" has a key or event at " + std::to_string(last) + " s, past its length " +
             std::to_string(state.length) + " s");
  // Animator::Advance takes the length off the remaining time on each pass of a loop; with a
  // length of 0 it would never end.
  if (state.loop && state.length <= 0) ctx.Fail("looping state \"" + state.name + "\" needs a length above 0");
  // The animator walks the events with one rising index, so they must be in time order; the stable
  // sort keeps events at the same time in file order.
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace

AnimationValue AnimationTrack::Sample(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly between the first and last key, so both neighbours
  // exist, and next is later than prev, so the division is never by zero. Keys 0.8 at 0 s and 1 at
  // 0.5 s with easeOut, sampled at 0.25 s: progress 0.5, share 0.75, value 0.95.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
  auto prev = next - 1;
  const float share = Ease(easing, (time - prev->time) / (next->time - prev->time));
  AnimationValue value;
  for (size_t c = 0; c < value.size(); ++c) value[c] = prev->value[c] + (next->value[c] - prev->value[c]) * share;
  return value;
}

void AnimationTrack::Apply(GameObject& target, const AnimationValue& v) const {
  switch (property) {
    case AnimatedProperty::Position: target.rect.anchoredPosition = {v[0], v[1]}; break;
    case AnimatedProperty::Size: target.rect.sizeDelta = {v[0], v[1]}; break;
    case AnimatedProperty::Scale: target.rect.scale = {v[0], v[1]}; break;
    case AnimatedProperty::Rotation: target.rect.rotation = v[0]; break;
    case AnimatedProperty::Color:
      if (auto* graphic = target.GetComponent<Graphic>()) graphic->color = {v[0], v[1], v[2], v[3]};
      break;
    case AnimatedProperty::Alpha:
      if (auto* group = target.GetComponent<CanvasGroup>()) group->alpha = v[0];
      break;
  }
}

int AnimationStateList::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

void FieldTraits<AnimationTrack>::Read(AnimationTrack& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a track {\"path\", \"property\", \"easing\", \"keys\"}");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "path" && it.key() != "property" && it.key() != "easing" && it.key() != "keys")
      ctx.Fail("unknown key \"" + it.key() + "\" in a track");
  if (!j.contains("property")) ctx.Fail("a track needs a \"property\"");
  if (!j.contains("keys")) ctx.Fail("a track needs \"keys\"");
  const std::string outer = ctx.field;
  ctx.field = outer + ".property";
  const PropertyInfo& property = ReadProperty(j["property"], ctx);
  out.property = property.property;
  out.path.clear();
  if (j.contains("path")) {
    ctx.field = outer + ".path";
    FieldTraits<std::string>::Read(out.path, j["path"], ctx);
  }
  out.easing = Easing::Linear;
  if (j.contains("easing")) {
    ctx.field = outer + ".easing";
    FieldTraits<Easing>::Read(out.easing, j["easing"], ctx);
  }
  ctx.field = outer + ".keys";
  out.keys = ReadKeys(property, j["keys"], ctx);
  ctx.field = outer;
  // The target may stand later in the file than this track, so the check waits. The path is
  // captured by copy, as `out` may have moved by then.
  ctx.Defer([path = out.path, &property](LoadContext& c) { CheckTarget(path, property, c); });
}

// One set of names serves the whole list, so a duplicate is found wherever it stands; IndexOf
// returns the first match and would never reach the second.
void FieldTraits<AnimationStateList>::Read(AnimationStateList& out, const nlohmann::json& j, LoadContext& ctx) {
  FieldTraits<std::vector<AnimationState>>::Read(out.list, j, ctx);
  std::set<std::string> names;
  const std::string outer = ctx.field;
  for (size_t i = 0; i < out.list.size(); ++i) {
    ctx.field = outer + "[" + std::to_string(i) + "]";
    CheckState(out.list[i], names, ctx);
  }
  ctx.field = outer;
}

// AnimationTrack is not registered here: its own FieldTraits reads it, because its key values
// depend on its property.
void RegisterAnimationStateTypes() {
  RegisterRecord<AnimationEvent>("AnimationEvent", [](auto& t) {
    t.Field("time", &AnimationEvent::time);
    t.Field("calls", &AnimationEvent::calls);
  });
  RegisterRecord<AnimationState>("AnimationState", [](auto& t) {
    t.Field("name", &AnimationState::name);
    t.Field("length", &AnimationState::length);
    t.Field("loop", &AnimationState::loop);
    t.Field("tracks", &AnimationState::tracks);
    t.Field("events", &AnimationState::events);
  });
}

}  // namespace engine
