#pragma once

#include <cstdint>
#include <string>

#include "game/combat/Target.h"

namespace engine {
class AssetLibrary;
class SpriteRenderer;
}  // namespace engine

namespace game {

// What the four box kinds share: the sprite, taking a hit (number, flash, death test) and the
// common steps of breaking.
class BoxBase : public Target {
  public:
    // The template's renderer; its keywords are the box's material.
    engine::SpriteRenderer* boxSpr = nullptr;
    // The cracks laid over the box as it loses health (the template's "Crack" child, if any).
    engine::SpriteRenderer* crackSpr = nullptr;
    int32_t level = 0;

    static constexpr int32_t kCrackStages = 3;
    // 0 for a box above three quarters of its health (or one whose share is unknown), then one
    // more stage below three quarters, a half and a quarter.
    static int32_t CrackStage(double healthShare);

    void Awake() override;
    void AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) override;
    virtual void Die() = 0;

  protected:
    // Drawing order from the position, keywords off: the first steps of every setting-up.
    void PrepareSprite();
    // Shows the sprite of that path; false, showing nothing new, when there is no such sprite.
    bool ShowSprite(const std::string& path);
    void StopHitEffect();
    // The crack picture for the health left; none while the box holds extra stacks.
    void ShowCracks();
    // Flash off, out of the character's target list, destroy-box effect.
    void BeginBreak();
    virtual bool IsBroken() const { return healthStack <= 0 && curHealth <= 0; }
};

// The box pictures that exist: ordinary boxes 1 to 48, chests 1 to 3, the gold and waffle boxes,
// and the box book's pictures 1 to 48.
void DeclareBoxSprites(engine::AssetLibrary& assets);

}  // namespace game
