#pragma once
// The sandbag of the daily challenge. It scores every hit of a 30 s attempt instead of losing
// health: the normal sandbag in units of 100,000 while it shields, walks, dashes and dodges; the
// reinforced one counts only stacks and dodges a fifth of the hits. Leaving the area settles the
// score against the day's best.

#include <cstdint>

#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "game/combat/PracticeTarget.h"

namespace engine {
class Node;
}

namespace game {

class Sand : public PracticeTarget {
  public:
    // No score goes higher; a normal-sandbag score at it opens the reinforced sandbag.
    static constexpr int64_t kMaxDamage = 8'000'000'000'000'000'000;
    static constexpr int32_t kNormalStackScale = 10'000'000;
    static constexpr float kNormalPlainScale = 0.00001f;
    static constexpr float kHighDodge = 0.2f;

    void Awake() override;
    // Called by the pool when an attempt starts: reads which sandbag is open and, for the normal
    // one, starts its behaviour as the game's dungeon routine.
    void Setting();
    void AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) override;
    // The normal sandbag's behaviour: one of shield, walk, dash and dodge, then a rest, forever.
    engine::Routine AttackCor();
    // The return to the lobby from the attempt: the best-score dialog, a new record, or the
    // opening of the reinforced sandbag.
    void Settle();

    int64_t totalDamge = 0;  // score of the running attempt
    float dodge = 0;
    bool isImmortal = false;
    engine::Node* particle1 = nullptr;  // the shield
    bool isHighSandbag = false;
    int32_t scaleValue1 = kNormalStackScale;
    float scaleValue2 = kNormalPlainScale;

  private:
    // A point of the sandbag area, drawn uniformly.
    engine::Vec3 RandomPoint();
    int64_t Score(int64_t damage, bool isStackDamage) const;
};

// Builds the sandbag: the template "Prefabs/Sand".
void BuildSand(engine::Node& node);

}  // namespace game
