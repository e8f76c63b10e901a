#pragma once
// The templates of the field: the character, the managers of sound and the pool, boxes, hazards,
// loot, floating texts, effects and the skill objects with their particles.

namespace engine {
class Templates;
}

namespace game {

void RegisterCombatTemplates(engine::Templates& templates);

}  // namespace game
