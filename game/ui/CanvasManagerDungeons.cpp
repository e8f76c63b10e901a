// The canvas's dungeon entries: the torch cave's confirmation and the paid travels.
#include <string>

#include "game/combat/SoundManager.h"
#include "game/core/DungeonCost.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"

namespace game {

namespace {
// Both dungeons are entered from the lobby after the travel screen.
constexpr float kEnterDelay = 1.5f;
}  // namespace

void CanvasManager::RegisterDungeonEntries() {
    SetWidgetAction(EnumWidget::DUNGEON_A, [this] {
        AskDungeonA();
        return false;
    });
    SetWidgetAction(EnumWidget::DUNGEON_B_RE, [this] {
        MoveDungeonB();
        return false;
    });
}

void CanvasManager::AskDungeonA() {
    const int32_t cost = CaveTorchCost();
    const int32_t held = GameManager::instance->GetEtcCount(kTorch);
    const std::string heldLine = "\n(" + std::to_string(held) + ")";
    if (held < cost) {
        Message::instance->Setting("횃불이 " + std::to_string(cost) + "개 필요합니다" + heldLine,
                                   "확인", false);
        return;
    }
    Message::instance->Setting(
        "횃불을 " + std::to_string(cost) + "개 사용하여 지하굴에 입장합니다" + heldLine, "입장",
        true);
    Message::onBtn.push_back([this] { MoveDungeonA(); });
}

void CanvasManager::MoveDungeonA() {
    GameManager& gm = *GameManager::instance;
    // The cost is taken anew: a dish may have changed since the dialog opened.
    if (!gm.SetEtc(kTorch, -CaveTorchCost())) {
        Message::instance->Setting("횟불이 부족합니다", "확인", false);
        return;
    }
    gm.SaveEtcList();
    gm.MoveLobby();
    Invoke([] { GameManager::instance->MoveDungeonA(); }, kEnterDelay);
}

void CanvasManager::MoveDungeonB() {
    GameManager& gm = *GameManager::instance;
    if (!gm.SetEtc(kTorch, -kBossTorchCost)) {
        Message::instance->Setting("횃불이 부족합니다", "확인", false);
        return;
    }
    gm.SaveEtcList();
    gm.MoveLobby();
    Invoke([] { GameManager::instance->MoveDungeonB(GameManager::instance->dungeonB_grade); },
           kEnterDelay);
}

}  // namespace game
