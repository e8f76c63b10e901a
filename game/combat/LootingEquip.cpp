/*
 * Turns an equipment drop into a necklace or weapon for the character, or into gold when auto-sell
 * covers the weapon's grade. Setting tints the piece by grade; once PullLoot brings it in, Getting
 * branches on the kind. A branch that succeeds finishes the piece, while one that fails leaves it
 * in the field to be tried again after a delay.
 */
#include "game/combat/LootingEquip.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/combat/SoundManager.h"
#include "game/core/EnumItem.h"
#include "game/core/GameManager.h"
#include "game/data/DataTableManager.h"
#include "game/ui/TopMenu.h"

namespace game {

void LootingEquip::Awake() {
    if (engine::Node* glow = node().Find("Glow"))
        lootingEffectSpr = glow->GetComponent<engine::SpriteRenderer>();
}

void LootingEquip::Setting(engine::Vec3 pos, EnumEquip equip_, int32_t grade_, int64_t value_) {
    LootingItem::Setting(pos, equip_, grade_, value_);
    auto c = GameManager::instance->GetGradeColor(grade_, 0.5f);
    particleStartColor = engine::Color{c[0], c[1], c[2], c[3]};
    if (lootingEffectSpr) lootingEffectSpr->color = particleStartColor;
}

void LootingEquip::Getting() {
    // Cleared before the attempt, so PullLoot skips the piece while the bag is full; otherwise the
    // message would come at every physics step. GainDelay sets it again after 3 seconds.
    isMagnet = false;
    bool taken;
    if (equip == EnumEquip::NECKLACE) {
        taken = GetNecklace();
    } else if (equip == EnumEquip::WEAPON) {
        taken = GetWeapon();
    } else {
        return;
    }
    if (taken) return;
    SoundManager::instance->PlayEffect(43);
    if (TopMenu::instance) TopMenu::instance->AddGettingMessage("가방이 가득찼습니다", false);
    Invoke([this] { GainDelay(); }, kRetryDelay);
}

bool LootingEquip::GetNecklace() {
    GameManager& gm = *GameManager::instance;
    auto necklace = gm.AddRandomNecklace(static_cast<int32_t>(value), grade);
    // Without a record nothing is saved or finished; false sends Getting to its message and retry.
    if (!necklace) return false;
    SoundManager::instance->PlayEffect(8);
    gm.SaveNecklaceList();
    if (TopMenu::instance)
        TopMenu::instance->AddGettingSlot(
            necklace->grade, EnumItem::NECKLACE,
            DataTableManager::instance->NecklaceName(necklace->index, necklace->name), 1);
    Finish();
    return true;
}

bool LootingEquip::GetWeapon() {
    GameManager& gm = *GameManager::instance;
    int32_t level = gm.GetFieldWeaponLevel(static_cast<int32_t>(value));
    int32_t autoSell = gm.LoadAutoSell();
    // Grades up to the setting are sold: with autoSell 2, grades 1 and 2 become gold and grade 3
    // is kept. Zero turns selling off.
    if (autoSell > 0 && autoSell >= grade) {
        SoundManager::instance->PlayEffect(8);
        gm.AddGold(gm.GetWeaponSellPrice(grade, level));  // saved by the pull that collected it
        Finish();
        return true;
    }
    auto weapon = gm.AddRandomWeapon(level, grade);
    if (!weapon) return false;
    SoundManager::instance->PlayEffect(8);
    gm.SaveWeaponList();
    if (TopMenu::instance)
        TopMenu::instance->AddGettingSlot(
            weapon->grade, EnumItem::WEAPON,
            DataTableManager::instance->WeaponName(weapon->weaponIndex, weapon->name), 1);
    Finish();
    return true;
}

}  // namespace game
