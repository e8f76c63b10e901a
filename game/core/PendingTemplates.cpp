#include "game/core/PendingTemplates.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/combat/Player.h"
#include "game/menus/TopMenu.h"
#include "game/side/Stage.h"
#include "game/ui/CanvasManager.h"

namespace game {

void RegisterPendingTemplates(engine::Templates& templates) {
    templates.Register("Prefabs/SoundManager", [](engine::Node&) {});
    templates.Register("Prefabs/ObjectPool", [](engine::Node&) {});
    templates.Register("Prefabs/Player", [](engine::Node& node) {
        node.tag = "Player";
        node.AddComponent<Player>();
    });
    // The stage screen: for now only its mode, which the one-second loop reads.
    templates.Register("Prefabs/UI/Stage", [](engine::Node& node) {
        Stage& stage = node.AddComponent<Stage>();
        if (CanvasManager::instance) CanvasManager::instance->stage = &stage;
    });
    templates.Register("Prefabs/UI/TopMenu", [](engine::Node& node) {
        TopMenu& topMenu = node.AddComponent<TopMenu>();
        if (CanvasManager::instance) CanvasManager::instance->topMenu = &topMenu;
    });
}

}  // namespace game
