/*
 * Sets up a boss from its grade, mirrors its health in the top menu and closes the fight when it
 * falls. Damage arrives through BoxBase, and a listener added in Awake redraws the bar on health
 * events until OnDestroy removes it. Setting must run after the node is placed and while
 * GameManager exists, since it reads both.
 */
#include "game/combat/Boss_dungeonB.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {
constexpr int32_t kPictureStep = 4;  // grade g wears the box book's picture of level 4g
constexpr float kShorterFight = 0.9f;
constexpr size_t kDishShorterFight = 25;
constexpr int32_t kDeathSound = 60;
constexpr float kPictureSide = 1.6f;  // a big box; it is hit like one
constexpr float kBodySide = 0.9f;
}  // namespace

void BuildBoss(engine::Node& node) {
    // Added ahead of the boss component, whose Awake looks for a renderer on this node.
    node.AddComponent<engine::SpriteRenderer>("Sprite/Box/Box4",
                                              engine::Vec2{kPictureSide, kPictureSide});
    node.layer = SceneLayout::kFieldLayer;
    node.AddComponent<engine::BoxCollider>().size = {kBodySide, kBodySide};
    node.AddComponent<Boss_dungeonB>();
}

void Boss_dungeonB::Awake() {
    BoxBase::Awake();
    healthListener_ = OnNeverSetHealth.Add([this] { UpdateHealthBar(); });
}

void Boss_dungeonB::OnDestroy() {
    OnNeverSetHealth.Remove(healthListener_);
}

bool Boss_dungeonB::Setting(int32_t bossGrade) {
    if (boxSpr) boxSpr->sortingOrder = -static_cast<int32_t>(node().transform.position.y);
    grade = bossGrade;
    // Grade 3 shows Box12. DeclareBoxSprites declares pictures up to Box48, which matches grade
    // 12.
    if (!ShowSprite("Sprite/Box/Box" + std::to_string(bossGrade * kPictureStep))) return false;
    if (boxSpr) boxSpr->EnableKeyword("INNEROUTLINE_ON");
    GameManager& gm = *GameManager::instance;
    maxHealth = gm.GetDungeonBBossMaxHealth(bossGrade);
    // The reduction is applied before curHealth is copied, so the boss starts full: 1000 becomes
    // 900 for both values.
    if (gm.record().cookingList.at(kDishShorterFight))
        maxHealth = static_cast<int64_t>(static_cast<float>(maxHealth) * kShorterFight);
    curHealth = maxHealth;
    healthStack = gm.GetDungeonBBossMaxHealthStack(bossGrade);
    UpdateHealthBar();
    return true;
}

// Does nothing without a top menu. A maximum of zero shows an empty bar instead of dividing by it.
void Boss_dungeonB::UpdateHealthBar() {
    TopMenu* top = TopMenu::instance;
    if (!top) return;
    top->UpdateHealthBar(
        maxHealth > 0 ? static_cast<float>(curHealth) / static_cast<float>(maxHealth) : 0.0f);
    top->UpdateHealthStack(healthStack);
}

// The dungeon routine and timer are stopped before the rewards appear, and the node is switched
// off last, once its position has been used for the drops.
void Boss_dungeonB::Die() {
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    if (boxSpr) boxSpr->DisableKeyword("INNEROUTLINE_ON");
    gm.StopDungeonRoutine();
    BeginBreak();  // the flash off, out of the target list, the break effect
    if (TopMenu::instance) TopMenu::instance->StopDungeonTimer();
    gm.DisableEnemyBox();
    SoundManager::instance->StopBGM();
    SoundManager::instance->PlayEffect(kDeathSound);
    const engine::Vec3 pos = node().transform.position;
    const int64_t gold = gm.GetDungeonBDropGold(grade);
    // The amount is not divided: each of the 30 drops is given the full gold value for the grade.
    for (int32_t i = 0; i < kGoldDrops; ++i) pool.SpawnLootingGold(pos, gold);
    pool.SpawnLootingNecklace(pos, grade, gm.GetNecklaceLevel(grade));
    if (gm.dungeonB_re) gm.dungeonB_re->SetActive(true);
    node().SetActive(false);
}

}  // namespace game
