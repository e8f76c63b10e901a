#pragma once

#include "engine/render/Color.h"
#include "game/combat/LootingItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// An equipment piece: `equip` and `grade` say what to make, `value` is the box level it came from.
class LootingEquip : public LootingItem {
  public:
    static constexpr float kRetryDelay = 3.0f;

    // The glow under the piece and the start colour of its particles, by grade.
    engine::SpriteRenderer* lootingEffectSpr = nullptr;
    engine::Color particleStartColor;

    void Awake() override;
    void Setting(engine::Vec3 pos, EnumEquip equip, int32_t grade, int64_t value) override;
    void Getting() override;

  private:
    bool GetNecklace();
    bool GetWeapon();
};

}  // namespace game
