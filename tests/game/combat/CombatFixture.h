#pragma once
// A whole game in a scene with the in-memory store, a fixed seed and a running server, for the
// tests of the field: the pool, the character, boxes, hazards, skills and the area moves.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Cannon.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"

namespace game {

class CombatFixture : public ::testing::Test {
  protected:
    explicit CombatFixture(uint32_t seed = 7) : scene_(engine::SceneOptions{seed, ""}) {
        gm_ = &CreateGame(scene_);
        gm_->server.onoff = true;
    }

    GameManager& gm() { return *gm_; }
    Player& player() { return *gm_->player; }
    PoolManager& pool() { return *PoolManager::instance; }
    PlayerDT& record() { return gm_->record(); }
    engine::NullAudioBackend& sounds() {
        return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Of(scene_).backend());
    }
    int64_t Played(int32_t effect) { return sounds().EffectCount(effect); }
    // The lines of the top menu's pickup notices now shown, oldest first.
    std::vector<std::string> Notices() {
        std::vector<std::string> lines;
        for (engine::Node* n : TopMenu::instance->GettingSlotContents->children()) {
            if (!n->activeSelf()) continue;
            if (auto* slot = n->GetComponent<GettingSlot>()) lines.push_back(slot->nameTxt->text);
        }
        return lines;
    }
    TopMenu& top() { return *TopMenu::instance; }

    // The character in an empty stage room of floor `stage`, with its stats set up.
    void EmptyStage(int32_t stage = 1) {
        gm_->curStage = stage;
        gm_->curArea = EnumArea::STAGE;
        gm_->DisableAllObject();
        player().Setting(true);
    }
    // Puts the character there, away from everything it could collide with.
    void PlaceCharacter(engine::Vec3 pos) {
        player().MoveTo(pos);
        scene_.Tick(0);
    }
    void Run(float seconds) { scene_.RunFor(seconds); }

    // The copies of a stock now in the field.
    template <class T>
    static std::vector<T*> ActiveOf(const PoolList<T>& list) {
        std::vector<T*> out;
        for (T* e : list.entries()) {
            if (e->node().activeSelf()) out.push_back(e);
        }
        return out;
    }
    // Every field object in the field that takes a cell of its own: boxes, blocks and hazards.
    template <class F>
    void ForEachCellObject(F visit) {
        PoolManager& p = pool();
        auto each = [&](const auto& list) {
            for (auto* e : ActiveOf(list)) visit(e->node());
        };
        each(p.boxList);
        each(p.boxMoneyList);
        each(p.boxWaffleList);
        each(p.blockList);
        each(p.boomList);
        each(p.trapList);
        each(p.turretList);
        each(p.cannonList);
        each(p.tunnelList);
    }

    engine::Scene scene_;
    GameManager* gm_ = nullptr;
};

}  // namespace game
