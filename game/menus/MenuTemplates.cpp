/*
 * Registers the top menu's screen and the notice line; the line's template must be known before a
 * TopMenu is created, because its layout instantiates it.
 */
#include "game/menus/MenuTemplates.h"

#include "engine/scene/Templates.h"
#include "game/menus/GettingSlot.h"
#include "game/menus/TopMenu.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/UiLayout.h"

namespace game {

void RegisterMenuTemplates(engine::Templates& templates) {
    UiLayout::RegisterScreen<TopMenu>(templates, "Prefabs/UI/TopMenu", canvas_order::kHud);
    templates.Register("Prefabs/GettingSlot", BuildGettingSlot);
}

}  // namespace game
