#include "game/templates/MenusTemplates.h"

#include "engine/scene/Templates.h"
#include "game/menus/Skill.h"
#include "game/menus/SkillSlot.h"
#include "game/menus/SkillStoreSlot.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLayout.h"

namespace game {

void RegisterMenusTemplates(engine::Templates& templates) {
    UiLayout::RegisterScreen<TopMenu>(templates, "Prefabs/UI/TopMenu", canvas_order::kHud);
    templates.Register("Prefabs/GettingSlot", BuildGettingSlot);
    UiLayout::RegisterScreen<Skill>(templates, "Prefabs/UI/Skill", canvas_order::kMenu);
    templates.Register("Prefabs/SkillSlot", BuildSkillSlot);
    templates.Register("Prefabs/SkillStoreSlot", BuildSkillStoreSlot);
}

}  // namespace game
