#include "game/combat/NextStagePortal.h"

#include "engine/scene/Node.h"
#include "game/core/GameManager.h"

namespace game {

void NextStagePortal::OnTriggerEnter(engine::Node& other) {
    // Only the character's body moves, so only it can walk in.
    if (other.tag != "Player") return;
    GameManager::instance->MoveStage();
}

}  // namespace game
