/*
 * Moves the player to the arrival node, snaps the camera after it and, for a tunnel exit, shuts
 * the tunnel down.
 */
#include "game/combat/Teleport.h"

#include "engine/scene/Node.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/CombatUi.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/combat/Tunnel.h"
#include "game/core/GameManager.h"

namespace game {

void Teleport::OnTriggerEnter(engine::Node& other) {
    if (other.tag != "Player" || !arriveTr) return;
    if (isSound) SoundManager::instance->PlayEffect(effectSoundIndex);
    CombatUi::TravelTimerSetting(0.6f);
    GameManager::instance->player->MoveTo(arriveTr->WorldPosition());
    // After MoveTo, so that the camera jumps to the new place.
    CameraResolution::instance->JumpToTarget();
    if (isTunnel) LeaveTunnel();
}

void Teleport::LeaveTunnel() {
    GameManager& gm = *GameManager::instance;
    // curTunnel is the entrance that Tunnel::OnTriggerEnter recorded; the null check covers an
    // exit taken without one.
    if (gm.curTunnel) gm.curTunnel->node().SetActive(false);
    gm.curTunnel = nullptr;
    for (Target* t : gm.tunnelTargetList) {
        if (t->node().activeSelf()) t->node().SetActive(false);
    }
    gm.tunnelTargetList.clear();
}

}  // namespace game
