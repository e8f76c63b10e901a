/*
 * Registers the recipe for one ring block: a tagged node with a static box collider and a Wall
 * component that adds no behaviour.
 */
#include "game/core/Wall.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace game {

void RegisterWallTemplate(engine::Templates& templates) {
    templates.Register("Prefabs/Wall", [](engine::Node& node) {
        node.tag = "Wall";
        node.AddComponent<engine::BoxCollider>().isStatic = true;  // the ring never moves
        node.AddComponent<Wall>();
    });
}

}  // namespace game
