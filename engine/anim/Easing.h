#pragma once
// Easing curves for keyframe interpolation: how the progress u (0..1)
// between two keys becomes the share of the change applied.
//
// In scene data: "linear", "easeIn", "easeOut", "easeInOut", "constant".

namespace engine {

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, Constant };

// linear u; easeIn u²; easeOut 1-(1-u)²; easeInOut quadratic in, then out;
// constant 0 until the next key (a step).
float Ease(Easing easing, float u);

// Registers this file's types for scene data; called once by RegisterEngineTypes().
void RegisterEasingTypes();

}  // namespace engine
