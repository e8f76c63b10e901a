/*
 * Keeps a ring of fireballs turning around the player and periodically burns what they touch.
 * SettingCor places the ring once, then each step turns it and advances the burn timer. list and
 * angles_ run in parallel, so entry i of one must belong to entry i of the other.
 */
#include "game/combat/SkillObject5.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/combat/Player.h"

namespace game {

namespace {
constexpr float kStep = 0.01f;
constexpr float kReach = 1.0f;
}  // namespace

engine::Routine SkillObject5::SettingCor() {
    PlaceOrbit();
    while (true) {
        co_await engine::Wait(kStep);
        Turn();
        timer_ += kStep;
        if (timer_ > kTick) {
            timer_ = 0;
            Burn();
        }
    }
}

void SkillObject5::PlaceOrbit() {
    list.clear();
    angles_.clear();
    // Also keeps a zero count away from the division below.
    if (count <= 0) return;
    engine::Node& owner = P().node();
    int32_t spread = 360 / count;
    for (int32_t k = 0; k < count; ++k) {
        engine::Node* e = SpawnSkillEffect(owner.transform.position, true);
        e->SetParent(&owner, false);
        list.push_back(e);
        angles_.push_back(P().Facing() + static_cast<float>(spread * (k + 1)));
    }
    Place();
}

void SkillObject5::Place() {
    for (size_t i = 0; i < list.size(); ++i) {
        float rad = angles_[i] * 0.017453292f;
        // Relative to the owner, the effects' parent, so the ring follows the player; Burn
        // therefore asks for WorldPosition.
        list[i]->transform.position = {kOrbitRadius * std::cos(rad), kOrbitRadius * std::sin(rad),
                                       0};
    }
}

void SkillObject5::Turn() {
    // One degree per 0.01 s step, about 3.6 s a round.
    for (float& a : angles_) a += 1.0f;
    Place();
}

// One fresh amount per burn, rolled only when something is in reach.
void SkillObject5::Burn() {
    bool rolled = false;
    int64_t amount = 0;
    for (engine::Node* e : list) {
        std::vector<Target*> hit = Around(e->WorldPosition(), kReach);
        if (hit.empty()) continue;
        if (!rolled) amount = GetFinalDamage(damage1);
        rolled = true;
        HitAll(hit, amount);
    }
}

}  // namespace game
