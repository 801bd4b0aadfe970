/*
 * Gives scene data the names by which it can refer to the interface parts.
 */
#include "game/views/InterfaceViews.h"

#include "engine/scene/Registration.h"

namespace game {

void RegisterInterfaceViewsTypes() {
  // These strings are matched against scene data, so renaming one breaks data that uses it. All is
  // -1, every bit set, and therefore matches each part.
  engine::RegisterEnum<InterfaceViews>("InterfaceViews",
                                       {{"None", InterfaceViews::None},
                                        {"Operation", InterfaceViews::Operation},
                                        {"ItemList", InterfaceViews::ItemList},
                                        {"Item", InterfaceViews::Item},
                                        {"Menu", InterfaceViews::Menu},
                                        {"Event", InterfaceViews::Event},
                                        {"All", InterfaceViews::All}},
                                       true);
}

}  // namespace game
