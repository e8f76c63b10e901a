#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"

namespace game {

// A running game with its tables and character, the store in memory and a fixed seed.
class GameFixture : public ::testing::Test {
  protected:
    engine::Scene scene_{engine::SceneOptions{11, ""}};
    GameManager* gm_ = &CreateGame(scene_);

    PlayerDT& record() { return gm_->record(); }
    Player& player() { return *gm_->player; }
};

}  // namespace game
