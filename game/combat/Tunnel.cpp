/*
 * Sends a player who touches the entrance to the tunnel room and prepares the way back: it records
 * itself as curTunnel, which Teleport::LeaveTunnel later switches off and clears.
 */
#include "game/combat/Tunnel.h"

#include "engine/scene/Node.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/CombatUi.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/combat/Teleport.h"
#include "game/core/GameManager.h"

namespace game {

void Tunnel::Awake() {
    shinyE = node().Find("ShinyE");
}

void Tunnel::Setting() {
    if (shinyE) shinyE->SetActive(GameManager::instance->player->isShinyTunnel);
}

void Tunnel::OnTriggerEnter(engine::Node& other) {
    if (other.tag != "Player") return;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(32);
    CombatUi::TravelTimerSetting(0.6f);
    gm.curTunnel = this;
    // One exit serves whichever entrance was used, so it is pointed back here on each entry.
    if (gm.tunnelLeaveTeleport) gm.tunnelLeaveTeleport->arriveTr = &node();
    gm.SpawnTunnelBox();
    Player& player = *gm.player;
    player.MoveTo(gm.pointArr[17]->WorldPosition());
    // Follows MoveTo, so the camera jumps to the new position.
    CameraResolution::instance->JumpToTarget();
    player.RemoveTreasure(this);
}

}  // namespace game
