#pragma once

namespace engine {
class Templates;
}

namespace game {

class GameManager;

// Dresses the field's templates for the eye once they are registered: the character's rig
// slots sit on its body and its arrows point away from it, turrets and cannons turn their
// barrels, effects swell and fade, floating texts get a shadow. Each template's own factory runs
// first, unchanged.
class CombatLook {
  public:
    static void Decorate(engine::Templates& templates);
    // The scene's own passages (the stage portal, the tunnel's way out) once it is built.
    static void DecorateScene(GameManager& gm);
};

}  // namespace game
