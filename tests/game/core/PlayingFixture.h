#pragma once

#include "tests/game/combat/CombatFixture.h"

namespace game {

// A started game in the lobby with the travel screen gone: what a player sees once the character
// is named.
class PlayingFixture : public CombatFixture {
  protected:
    void SetUp() override {
        record() = PlayerDT("창고지기");
        gm().StartGame();
        Run(2);
    }
};

}  // namespace game
