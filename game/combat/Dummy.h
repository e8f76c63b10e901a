#pragma once
// A training-room dummy: it never breaks and pays a piece of gold of the room's box level on
// every hit, now and then experience from level 21 on.

#include <cstdint>

#include "game/combat/PracticeTarget.h"

namespace engine {
class Node;
class TextSprite;
}  // namespace engine

namespace game {

class Dummy : public PracticeTarget {
  public:
    static constexpr float kExpChance = 0.00095f;
    static constexpr int32_t kExpLevel = 20;  // experience only above this level

    void Awake() override;
    // Called by the pool when it places the dummy; the level follows GameManager::curStage.
    void Setting();
    void AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) override;

    engine::TextSprite* levelTxt = nullptr;
    int64_t value = 0;  // gold per hit
    int32_t boxLevel = 0;
};

// Builds a dummy: the template "Prefabs/Dummy".
void BuildDummy(engine::Node& node);

}  // namespace game
