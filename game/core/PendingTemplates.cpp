#include "game/core/PendingTemplates.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/menus/TopMenu.h"
#include "game/side/Stage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/UiLayout.h"

namespace game {

void RegisterPendingTemplates(engine::Templates& templates) {
    // Screens whose owners have not registered their templates yet: each on its canvas layer,
    // known to the canvas root and, for the stage screen, opened by the widget switch.
    templates.Register("Prefabs/UI/Stage", [](engine::Node& node) {
        UiLayout::MakeCanvas(node, canvas_order::kMenu);
        Stage& stage = node.AddComponent<Stage>();
        if (CanvasManager* canvas = CanvasManager::instance) {
            canvas->stage = &stage;
            canvas->SetWidgetToggle(EnumWidget::STAGE, node, [&stage] { stage.Init(false); });
        }
    });
    templates.Register("Prefabs/UI/TopMenu", [](engine::Node& node) {
        UiLayout::MakeCanvas(node, canvas_order::kHud);
        TopMenu& topMenu = node.AddComponent<TopMenu>();
        if (CanvasManager::instance) CanvasManager::instance->topMenu = &topMenu;
    });
}

}  // namespace game
