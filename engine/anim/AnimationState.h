#pragma once
// Animation states as scene data: keyframe tracks over time for properties
// of the animator's object and the objects below it, and events that invoke
// persistent calls at given times.
//
//   "states": [ { "name": "Open", "length": 0.5, "loop": false,
//                 "tracks": [ { "path": "Panel", "property": "scale", "easing": "easeOut",
//                               "keys": [[0, [0.8, 0.8]], [0.5, [1, 1]]] },
//                             { "path": "Back", "property": "color", "keys": [[0, "#00000000"], [0.5, "#000000b0"]] } ],
//                 "events": [ { "time": 0.5, "calls": [ { "target": "View", "component": "View", "method": "Opened" } ] } ] } ]
//
// A track's path is relative to the animator's object ("" or left out: the
// object itself). Properties and their values:
//   position, size, scale  [x, y]   (layout rectangle: anchored position, size offset, scale)
//   rotation               degrees
//   color                  a colour (the object's Graphic)
//   alpha                  0..1     (the object's CanvasGroup)
// Key times do not decrease; a state's length defaults to its last key or
// event time. Keys and events past the length, unknown properties and paths
// that name no object (or an object without the component the property
// needs) fail the load.

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/PersistentCall.h"

namespace engine {

class GameObject;

enum class AnimatedProperty { Position, Size, Scale, Rotation, Color, Alpha };

// Up to four channels: a number, x and y, or r, g, b and a.
using AnimationValue = std::array<float, 4>;

struct AnimationKey {
  float time = 0;
  AnimationValue value{};
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  Easing easing = Easing::Linear;
  std::vector<AnimationKey> keys;  // at least one

  // The value at `time`: the first key's before it, the last key's after.
  AnimationValue Sample(float time) const;
  // Sets the property on `target`; nothing when it lacks the component.
  void Apply(GameObject& target, const AnimationValue& value) const;
};

struct AnimationEvent {
  float time = 0;
  PersistentCalls calls;
};

struct AnimationState {
  std::string name;
  float length = -1;  // below 0 in data: the last key or event time
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order once loaded
};

struct AnimationStateList {
  std::vector<AnimationState> list;
  // The index of the state named `name`, or -1.
  int IndexOf(const std::string& name) const;
};

template <>
struct FieldTraits<AnimationTrack> : NoRemap {
  static void Read(AnimationTrack& out, const nlohmann::json& j, LoadContext& ctx);
};

template <>
struct FieldTraits<AnimationStateList> {
  static void Read(AnimationStateList& out, const nlohmann::json& j, LoadContext& ctx);
  static void Remap(AnimationStateList& states, const Remapper& r) { FieldTraits<std::vector<AnimationState>>::Remap(states.list, r); }
};

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterAnimationStateTypes();

}  // namespace engine
