#pragma once
// The boss of the boss dungeon: a box of its grade's health that fills the top menu's health bar
// and, when it falls, ends the arena and drops gold and a necklace of its grade.

#include <cstdint>

#include "game/combat/BoxBase.h"

namespace engine {
class Node;
}

namespace game {

class Boss_dungeonB : public BoxBase {
  public:
    static constexpr int32_t kGoldDrops = 30;

    void Awake() override;
    void OnDestroy() override;

    // False, changing nothing else, when the grade has no picture.
    bool Setting(int32_t grade);
    // The top menu's bar: the remainder as a fraction of the maximum, and the stacks.
    void UpdateHealthBar();
    void Die() override;

    int32_t grade = 0;

  protected:
    // The boss falls when its remainder is gone.
    bool IsBroken() const override { return curHealth <= 0; }

  private:
    int32_t healthListener_ = 0;
};

// Builds the boss: the template "Prefabs/Boss_dungeonB".
void BuildBoss(engine::Node& node);

}  // namespace game
