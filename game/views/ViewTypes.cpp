/*
 * Registers the view enumerations by name, so that scene data can spell their values as words.
 */
#include "game/views/ViewTypes.h"

#include "engine/scene/Registration.h"

namespace game {

void RegisterViewTypesTypes() {
  engine::RegisterEnum<ViewType>("ViewType", {{"Default", ViewType::Default}, {"Square", ViewType::Square}});
  // The strings are the spelling that data files use: changing one breaks the files that hold it,
  // while the C++ enumerator can be renamed freely.
  engine::RegisterEnum<ViewTransitionType>("ViewTransitionType", {{"None", ViewTransitionType::None},
                                                                  {"Fade", ViewTransitionType::Fade},
                                                                  {"Alpha", ViewTransitionType::Alpha},
                                                                  {"Effect", ViewTransitionType::Effect},
                                                                  {"Animation", ViewTransitionType::Animation},
                                                                  {"Default", ViewTransitionType::Default}});
  // The values are bits, unlike those of the two enumerations above, and only this call passes the
  // extra true. Left with Back is 1 | 4 = 5, which has no name of its own.
  engine::RegisterEnum<ControlButton>("ControlButton",
                                      {{"None", ControlButton::None},
                                       {"Left", ControlButton::Left},
                                       {"Right", ControlButton::Right},
                                       {"Back", ControlButton::Back}},
                                      true);
}

}  // namespace game
