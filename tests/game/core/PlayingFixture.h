#pragma once

#include "tests/game/combat/WorldFixture.h"

namespace game {

// A started game in the lobby with the travel screen gone: what a player sees once the character
// is named.
class PlayingFixture : public WorldFixture {
  protected:
    void SetUp() override {
        record() = PlayerDT("창고지기");
        gm().StartGame();
        Run(2);
    }
};

}  // namespace game
