/*
 * Assembles the game from its modules: templates first, then art, then the GameManager node, and
 * separately the console commands. CreateGame sets up a scene and calls RegisterGameTemplates
 * itself, while RegisterGameConsole needs only a Console.
 */
#include "game/core/Game.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/WorldConsole.h"
#include "game/combat/WorldLook.h"
#include "game/combat/WorldTemplates.h"
#include "game/console/Console.h"
#include "game/console/EngineConsole.h"
#include "game/core/CoreConsole.h"
#include "game/core/GameArt.h"
#include "game/core/GameManager.h"
#include "game/core/LobbyLook.h"
#include "game/core/NumbersConsole.h"
#include "game/core/Wall.h"
#include "game/data/DataTableManager.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/MenusConsole.h"
#include "game/online/OnlineConsole.h"
#include "game/side/SideTemplates.h"
#include "game/ui/ShellConsole.h"
#include "game/ui/ShellTemplates.h"
#include "game/ui/UiConsole.h"

namespace game {

void RegisterGameTemplates(engine::Templates& templates) {
    RegisterWorldTemplates(templates);
    WorldLook::Decorate(templates);
    RegisterDataTableTemplates(templates);
    RegisterWallTemplate(templates);
    RegisterMenuTemplates(templates);
    RegisterSideTemplates(templates);
    RegisterShellTemplates(templates);
}

// Templates are registered before the GameManager is added because its Awake instantiates prefabs
// such as "Prefabs/Player" and "Prefabs/Wall" by name. The Decorate calls that take the manager
// have to follow its creation. The returned reference is to a component of the new node and is
// valid only as long as that component lives.
GameManager& CreateGame(engine::Scene& scene) {
    RegisterGameTemplates(scene.templates());
    GameArt::Install(scene);
    engine::Node& node = scene.CreateNode("GameManager");
    GameManager& gm = node.AddComponent<GameManager>();
    LobbyLook::Decorate(scene, gm);
    WorldLook::DecorateScene(gm);
    return gm;
}

void RegisterGameConsole(Console& console) {
    RegisterEngineConsole(console);
    RegisterCoreConsole(console);
    RegisterUiConsole(console);
    RegisterNumbersConsole(console);
    RegisterOnlineConsole(console);
    RegisterShellConsole(console);
    RegisterWorldConsole(console);
    RegisterMenusConsole(console);
}

}  // namespace game
