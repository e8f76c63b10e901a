// The character in the field: creation, every physics step (drawing order, loot pull, arrows),
// target searches, skins, and moving the body.
#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/LootingItem.h"
#include "game/combat/Player.h"
#include "game/combat/Vec.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"

namespace game {

namespace {
// Seconds per physics step. PullLoot turns speed into distance with it and WalkStep turns distance
// into speed, so it has to match the interval at which FixedUpdate runs.
constexpr float kStep = 0.02f;

// Removes the first match and keeps the order of the rest, on which SearchNearTarget relies to
// settle equal distances. An item that is not listed is ignored.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

// A part the template lacks stays null, which is why the methods using these pointers test them
// first.
void Player::Awake() {
    characterRig = node().GetComponentInChildren<CharacterRig>(true);
    sortingGroup = node().GetComponentInChildren<engine::SortingGroup>(true);
    charRoot = node().Find("CharRoot");
    if (charRoot) material = charRoot->GetComponent<engine::SpriteRenderer>();
    dirSpr = node().Find("DirSpr");
    attackRangSpr = node().Find("AttackRangSpr");
    treasureDirSpr = node().Find("TreasureDirSpr");
    portalDirSpr = node().Find("PortalDirSpr");
    jobEffect = node().Find("JobEffect");
    if (CameraResolution::instance) CameraResolution::instance->targetTr = &node();
    attackRangeVec = {1, 1, 1};
    hitColor = engine::Color{1, 0, 0, 0};
    bringP = 12;
}

void Player::FixedUpdate() {
    // The lower the character stands, the higher its order. The cast drops the fraction, so y =
    // -3.7 gives 3, and small moves within one unit do not change the order.
    if (sortingGroup)
        sortingGroup->sortingOrder = -static_cast<int32_t>(node().transform.position.y);
    PullLoot();
    if (GameManager::instance && GameManager::instance->curArea == EnumArea::STAGE) TurnArrows();
}

// Works in two passes: first every collectable piece within the magnet's radius moves one step,
// then those that had arrived pay out.
void Player::PullLoot() {
    if (lootingItemList.empty()) return;
    engine::Vec3 p = node().transform.position;
    engine::Vec3 center{p.x, p.y + 0.5f, p.z};
    float stepLength = bringP * kStep;
    // Getting can end in RemoveLootingItem, which reorders and shrinks lootingItemList; doing that
    // inside the loop would invalidate its iterators.
    std::vector<LootingItem*> reached;
    for (LootingItem* item : lootingItemList) {
        if (!item->isMagnet) continue;
        engine::Vec3& ip = item->node().transform.position;
        float d = PlaneDistance(center, ip);
        if (d >= magnet) continue;
        // Uses the distance from before this step's move. At 12 units a second a step is 0.24, so
        // a piece at 0.23 is put on the centre now and collected at the next step.
        if (d < kLootReach) reached.push_back(item);
        // Snapping prevents overshooting the centre, and also keeps a distance of zero out of the
        // division below.
        if (d <= stepLength) {
            ip.x = center.x;
            ip.y = center.y;
        } else {
            // The offset divided by d is a unit direction, so the piece covers exactly stepLength
            // whatever the angle.
            ip.x += (center.x - ip.x) / d * stepLength;
            ip.y += (center.y - ip.y) / d * stepLength;
        }
    }
    if (reached.empty()) return;
    // The gold collected is saved at once, so that none is lost if the game is killed; once for
    // the step rather than once a piece, as a broken box's pieces tend to arrive together.
    GameManager& gm = *GameManager::instance;
    // Remembered to tell whether any piece paid gold, including a weapon sold automatically; a
    // step that brought only other loot skips this save.
    const int64_t gold = gm.record().gold;
    for (LootingItem* item : reached) item->Getting();
    if (gm.record().gold != gold) gm.SaveGold();
}

void Player::TurnArrows() {
    GameManager& gm = *GameManager::instance;
    engine::Vec3 p = node().transform.position;
    if (isPortalDir && gm.nextStagePortal && portalDirSpr) {
        portalDirSpr->transform.rotation = AngleTo(p, gm.nextStagePortal->WorldPosition());
    }
    if (!isTreasureDir || !treasureDirSpr) return;
    // Set at each step, so the arrow goes out when the last treasure is removed and comes back
    // when one is added.
    treasureDirSpr->SetActive(!treasureList.empty());
    if (treasureList.empty()) return;
    // Also the search limit: if every treasure is 1000 units or more away, the arrow keeps
    // pointing at the last nearTreasurePos.
    float best = 1000;
    for (Target* t : treasureList) {
        engine::Vec3 tp = t->node().transform.position;
        float d = Distance(p, tp);
        if (d < best) {
            best = d;
            nearTreasurePos = tp;
        }
    }
    treasureDirSpr->transform.rotation = AngleTo(p, nearTreasurePos);
}

std::vector<Target*> Player::SearchTarget(engine::Vec3 pos, float range) const {
    std::vector<Target*> found;
    for (Target* t : targetList) {
        if (!t->node().activeInHierarchy()) continue;
        if (PlaneDistance(pos, t->node().transform.position) < range) found.push_back(t);
    }
    return found;
}

Target* Player::SearchNearTarget(engine::Vec3 pos, float range) const {
    Target* best = nullptr;
    // Starting from range applies the same strict limit as SearchTarget, and the strict comparison
    // below lets the earlier target win a tie.
    float bestDistance = range;
    for (Target* t : targetList) {
        if (!t->node().activeInHierarchy()) continue;
        float d = PlaneDistance(pos, t->node().transform.position);
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

std::vector<Target*> Player::SearchRandomTarget(engine::Vec3 pos, float range, int32_t count) {
    std::vector<Target*> found = SearchTarget(pos, range);
    engine::Random& random = scene().random();
    int32_t n = static_cast<int32_t>(found.size());
    // Shuffles by as many random swaps as there are targets. An empty result skips the loop, so no
    // index is drawn from an empty range.
    for (int32_t i = 0; i < n; ++i) {
        int32_t a = random.Range(0, n);
        int32_t b = random.Range(0, n);
        std::swap(found[static_cast<size_t>(a)], found[static_cast<size_t>(b)]);
    }
    // A negative count would turn into a huge size_t in the next line and let every target
    // through.
    if (count < 0) count = 0;
    if (found.size() > static_cast<size_t>(count)) found.resize(static_cast<size_t>(count));
    return found;
}

void Player::SetSkin(EnumSkin skin, const std::string& engName) {
    if (!characterRig) return;
    // An empty name gives an empty path for every suffix, never a bare "_1", so taking a costume
    // off clears all its slots.
    auto dress = [&](const std::string& suffix) {
        return engName.empty() ? std::string() : "Sprite/Dress/" + engName + suffix;
    };
    const std::string equip = engName.empty() ? std::string() : "Sprite/Equip/" + engName;
    CharacterRig& rig = *characterRig;
    auto show = CharacterRig::Show;
    switch (skin) {
        // Hair and helmet each clear the other's slot, so whichever was set last is the one shown.
        case EnumSkin::HAIR:
            show(rig.hair[0], dress(""));
            show(rig.hair[1], "");
            break;
        case EnumSkin::HELMET:
            show(rig.hair[1], dress(""));
            show(rig.hair[0], "");
            break;
        case EnumSkin::EYE:
            break;
        case EnumSkin::MUSTACHE:
            show(rig.hair[3], equip);
            break;
        case EnumSkin::CLOTH:
            ShowClothSheet(dress(""));
            break;
        case EnumSkin::PANT:
            show(rig.pant[0], dress(""));
            show(rig.pant[1], dress("_1"));
            break;
        case EnumSkin::ARMOR:
            show(rig.armor[0], dress(""));
            show(rig.armor[1], dress("_1"));
            show(rig.armor[2], dress("_2"));
            break;
        case EnumSkin::BACK:
            show(rig.back[0], dress(""));
            break;
        case EnumSkin::WEAPON_L:
            show(rig.weapon[2], equip);
            show(rig.weapon[3], "");
            break;
        case EnumSkin::WEAPON_R:
            show(rig.weapon[0], equip);
            show(rig.weapon[1], "");
            break;
    }
}

// The cloth slots take the parts of the costume's sheet in order (its files "_0", "_1", … or the
// whole picture); a slot the sheet has no part for is cleared.
void Player::ShowClothSheet(const std::string& sheet) {
    CharacterRig& rig = *characterRig;
    engine::AssetLibrary& assets = engine::Renderer::Of(scene()).assets();
    // An empty name counts as no parts, which clears every slot without asking the library for a
    // sheet.
    const size_t parts = sheet.empty() ? 0 : assets.Sheet(sheet).size();
    // A single part may be either the plain picture or a file ending in "_0"; only the plain
    // picture is used without a number. With three parts, slots 0 to 2 get "_0" to "_2" and the
    // later ones are cleared.
    const bool whole = parts == 1 && !assets.Exists(sheet + "_0") && assets.Exists(sheet);
    for (size_t i = 0; i < rig.cloth.size(); ++i) {
        std::string part =
            i < parts ? (whole ? sheet : sheet + "_" + std::to_string(i)) : std::string();
        CharacterRig::Show(rig.cloth[i], part);
    }
}

void Player::SetAttackRangeSpr() {
    // The diameter of the range less a 0.2 margin: range 1.3 gives a scale of 2.4. Call this after
    // attackRange changes, since the scale is not updated by itself.
    float s = 2 * attackRange - 0.2f;
    attackRangeVec = {s, s, 1};
    if (attackRangSpr) attackRangSpr->transform.scale = attackRangeVec;
}

void Player::PlayAnimation(int32_t number, float speed) {
    if (characterRig) characterRig->PlayAnimation(number, speed);
}

float Player::Facing() const {
    return dirSpr ? dirSpr->transform.rotation : 0.0f;
}

void Player::SetKeyword(const char* keyword, bool on) {
    if (!material) return;
    if (on) {
        material->EnableKeyword(keyword);
    } else {
        material->DisableKeyword(keyword);
    }
}

void Player::RemoveTarget(Target* target) {
    EraseOne(targetList, target);
}

void Player::RemoveTreasure(Target* target) {
    EraseOne(treasureList, target);
}

void Player::RemoveLootingItem(LootingItem* item) {
    auto it = std::find(lootingItemList.begin(), lootingItemList.end(), item);
    if (it == lootingItemList.end()) return;
    // The order of the loot list means nothing.
    *it = lootingItemList.back();
    // If the item was itself the last, the assignment above changed nothing and this alone removes
    // it.
    lootingItemList.pop_back();
}

void Player::MoveTo(engine::Vec3 pos) {
    node().transform.position = pos;
    // Without this the velocity left by the last WalkStep would carry the body away from its new
    // place.
    if (auto* body = node().GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0});
}

void Player::WalkStep(engine::Vec3 delta) {
    if (auto* body = node().GetComponent<engine::Rigidbody>()) {
        // A step of 0.11 becomes 5.5 units a second. The velocity lasts beyond this call, so
        // standing still takes a call with zero.
        body->SetVelocity({delta.x / kStep, delta.y / kStep});
    } else {
        node().transform.position = node().transform.position + delta;
    }
}

}  // namespace game
