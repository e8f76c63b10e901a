/*
 * Assembles the game from parts defined elsewhere; no template is built here by hand. CreateGame
 * is the entry for a scene: it fills the scene's template registry, installs the art, adds the
 * manager component and then lets the two look classes work on the finished manager.
 * RegisterGameConsole stands apart and touches nothing but the console it is given.
 */
#include "game/templates/Game.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/art/CombatLook.h"
#include "game/art/GameArt.h"
#include "game/art/LobbyLook.h"
#include "game/console/BookConsole.h"
#include "game/console/CombatConsole.h"
#include "game/console/CommunityConsole.h"
#include "game/console/Console.h"
#include "game/console/CoreConsole.h"
#include "game/console/EngineConsole.h"
#include "game/console/EquipmentConsole.h"
#include "game/console/JobsConsole.h"
#include "game/console/NumbersConsole.h"
#include "game/console/OnlineConsole.h"
#include "game/console/ScreensConsole.h"
#include "game/console/ShopsConsole.h"
#include "game/console/SideConsole.h"
#include "game/console/SkillConsole.h"
#include "game/console/TopMenuConsole.h"
#include "game/console/UiConsole.h"
#include "game/core/GameManager.h"
#include "game/core/Wall.h"
#include "game/data/DataTableManager.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/MenusTemplates.h"
#include "game/templates/SideTemplates.h"
#include "game/templates/UiTemplates.h"

namespace game {

void RegisterGameTemplates(engine::Templates& templates) {
    RegisterCombatTemplates(templates);
    // Runs straight after the combat registrations, on the same registry, so what it decorates
    // must already be registered by the line above.
    CombatLook::Decorate(templates);
    RegisterDataTableTemplates(templates);
    RegisterWallTemplate(templates);
    RegisterMenusTemplates(templates);
    RegisterSideTemplates(templates);
    RegisterUiTemplates(templates);
}

GameManager& CreateGame(engine::Scene& scene) {
    RegisterGameTemplates(scene.templates());
    // Templates and art come before the manager, so whatever its creation instantiates by path can
    // already be found.
    GameArt::Install(scene);
    engine::Node& node = scene.CreateNode("GameManager");
    GameManager& gm = node.AddComponent<GameManager>();
    // Both decorators take the manager by reference, so they have to follow AddComponent.
    LobbyLook::Decorate(scene, gm);
    CombatLook::DecorateScene(gm);
    return gm;
}

void RegisterGameConsole(Console& console) {
    RegisterEngineConsole(console);
    RegisterCoreConsole(console);
    RegisterUiConsole(console);
    RegisterNumbersConsole(console);
    RegisterOnlineConsole(console);
    RegisterScreensConsole(console);
    RegisterCombatConsole(console);
    RegisterTopMenuConsole(console);
    RegisterSkillConsole(console);
    RegisterShopsConsole(console);
    RegisterEquipmentConsole(console);
    RegisterBookConsole(console);
    RegisterJobsConsole(console);
    RegisterSideConsole(console);
    RegisterCommunityConsole(console);
}

}  // namespace game
