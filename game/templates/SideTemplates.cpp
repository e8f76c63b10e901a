/*
 * Registers the side content in the template registry. The seven screens go through
 * UiLayout::RegisterScreen and share the kMenu order, so the canvas order does not rank one above
 * another. The stage cell and the boss are plain templates: a path and a builder, with no screen
 * type or canvas order.
 */
#include "game/templates/SideTemplates.h"

#include "engine/scene/Templates.h"
#include "game/combat/Boss_dungeonB.h"
#include "game/side/AutoRail.h"
#include "game/side/CheckIn.h"
#include "game/side/DungeonAAutoClear.h"
#include "game/side/DungeonBStage.h"
#include "game/side/Market.h"
#include "game/side/Sandbag.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/Stage.h"
#include "game/ui/StageSelectBox.h"
#include "game/ui/UiLayout.h"

namespace game {

void RegisterSideTemplates(engine::Templates& templates) {
    UiLayout::RegisterScreen<Stage>(templates, "Prefabs/UI/Stage", canvas_order::kMenu);
    UiLayout::RegisterScreen<DungeonBStage>(templates, "Prefabs/UI/DungeonBStage",
                                            canvas_order::kMenu);
    UiLayout::RegisterScreen<DungeonAAutoClear>(templates, "Prefabs/UI/DungeonAAutoClear",
                                                canvas_order::kMenu);
    UiLayout::RegisterScreen<Market>(templates, "Prefabs/UI/Market", canvas_order::kMenu);
    UiLayout::RegisterScreen<Sandbag>(templates, "Prefabs/UI/Sandbag", canvas_order::kMenu);
    UiLayout::RegisterScreen<CheckIn>(templates, "Prefabs/UI/CheckIn", canvas_order::kMenu);
    UiLayout::RegisterScreen<AutoRail>(templates, "Prefabs/UI/AutoRail", canvas_order::kMenu);
    templates.Register("Prefabs/StageSelectBox", BuildStageSelectBox);
    // The boss is not a part of the interface, yet it sits in the same registry and is looked up
    // by path like the screens.
    templates.Register("Prefabs/Boss_dungeonB", BuildBoss);
}

}  // namespace game
