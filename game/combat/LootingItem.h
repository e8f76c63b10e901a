#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/combat/EnumEquip.h"

namespace game {

// A loot piece: flies out from where it was spawned, becomes collectable after a short delay,
// is pulled in by the character's magnet and pays out when it reaches the character.
class LootingItem : public engine::Component {
  public:
    static constexpr float kFlyTime = 0.6f;
    static constexpr float kGainDelay = 0.7f;

    bool isMagnet = false;
    EnumEquip equip = EnumEquip::NONE;
    int32_t grade = 0;
    int64_t value = 0;

    virtual void Setting(engine::Vec3 pos, EnumEquip equip, int32_t grade, int64_t value);
    virtual void Getting() = 0;

    // The piece becomes collectable if it is still in the field.
    void GainDelay();
    void RemoveLootingItemList();

  protected:
    // Collected: out of the character's list, back to the pool.
    void Finish();
};

}  // namespace game
