#include "game/core/PendingTemplates.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/combat/Player.h"
#include "game/menus/TopMenu.h"
#include "game/side/Stage.h"
#include "game/ui/Cover.h"
#include "game/ui/Message.h"

namespace game {

void RegisterPendingTemplates(engine::Templates& templates) {
    templates.Register("Prefabs/SoundManager", [](engine::Node&) {});
    templates.Register("Prefabs/ObjectPool", [](engine::Node&) {});
    templates.Register("Prefabs/Player", [](engine::Node& node) {
        node.tag = "Player";
        node.AddComponent<Player>();
    });
    // The canvas holds the screens; for now the start screen, the shared dialog, the stage
    // screen's mode and the top menu.
    templates.Register("Prefabs/CanvasManager", [](engine::Node& node) {
        engine::Scene& scene = node.scene();
        scene.CreateNode("Cover", &node).AddComponent<Cover>();
        scene.CreateNode("Message", &node).AddComponent<Message>();
        scene.CreateNode("Stage", &node).AddComponent<Stage>();
        scene.CreateNode("TopMenu", &node).AddComponent<TopMenu>();
    });
}

}  // namespace game
