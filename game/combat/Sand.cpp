/*
 * Runs a sandbag that turns hits into a score instead of losing health. Setting picks the normal
 * or reinforced mode from the account, clears the attempt and, in normal mode, starts AttackCor,
 * which moves the sandbag and switches its immortality and dodge chance. AnyDamage reads those two
 * fields, converts the hit through Score and adds it to totalDamge. Settle then compares that
 * total with the stored best, so it has to run before the next Setting clears it.
 */
#include "game/combat/Sand.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/core/SceneLayout.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Message.h"

namespace game {

namespace {
// The area the sandbag walks in, in world units.
constexpr float kLeft = 194;
// Together with kLeft, kBottom and kTop this gives a 12 by 12 square centred on (200, 100).
constexpr float kRight = 206;
constexpr float kBottom = 94;
constexpr float kTop = 106;

constexpr float kFirstWait = 2;
constexpr float kRest = 2.5f;
constexpr float kShieldTime = 1;
constexpr float kShieldAfter = 0.8f;
constexpr float kWalkShortest = 1;
constexpr float kWalkLongest = 4;
constexpr int32_t kDashes = 3;
constexpr float kDashTime = 0.3f;
// Slightly longer than kDashTime, so each dash has 0.05 s to finish before the next move starts.
constexpr float kDashWait = 0.35f;
constexpr float kDodgeChance = 0.5f;
constexpr float kDodgeTime = 2;

// COUNT is the upper bound of the draw in AttackCor. A new action goes before it and needs its own
// case there, or the default branch plays it as a dodge.
enum class Action { SHIELD, WALK, DASH, DODGE, COUNT };

// Without a Message instance the text is dropped silently.
void Tell(const std::string& text) {
    if (Message::instance) Message::instance->Setting(text, "확인", false);
}
}  // namespace

void BuildSand(engine::Node& node) {
    engine::Scene& s = node.scene();
    node.layer = SceneLayout::kFieldLayer;
    node.AddComponent<engine::SpriteRenderer>("Sprite/Training/Sandbag", engine::Vec2{1.2f, 1.6f});
    engine::Node& stand = s.CreateNode("spr2", &node);
    stand.transform.position = {0, -0.7f, 0};
    stand.AddComponent<engine::SpriteRenderer>("Sprite/Training/SandbagBase",
                                               engine::Vec2{1.2f, 0.4f});
    // The name has to match the one Sand::Awake searches for, and the node has to follow the
    // stand, because PracticeTarget::Awake takes the first child with a renderer as spr2.
    engine::Node& shield = s.CreateNode("particle1", &node);
    shield.AddComponent<engine::SpriteRenderer>("Sprite/Training/Shield", engine::Vec2{2, 2})
        .sortingOrder = 1000;
    shield.SetActive(false);
    // It walks, so its body is looked at every step.
    node.AddComponent<engine::BoxCollider>().size = {0.9f, 0.9f};
    // Added last, so the renderer and both children already exist whenever Sand::Awake looks them
    // up.
    node.AddComponent<Sand>();
}

void Sand::Awake() {
    PracticeTarget::Awake();
    particle1 = node().Find("particle1");
}

void Sand::Setting() {
    GameManager& gm = *GameManager::instance;
    const FirebaseManager* online = FirebaseManager::instance;
    // With no FirebaseManager the normal sandbag is used.
    isHighSandbag = online && online->userInfo.isHighSandbag;
    scaleValue1 = isHighSandbag ? 1 : kNormalStackScale;
    // A scale of 0 makes plain hits on the reinforced sandbag score nothing, while its stacks
    // count one for one.
    scaleValue2 = isHighSandbag ? 0 : kNormalPlainScale;
    // Ends an earlier behaviour loop first; otherwise two loops could move the sandbag and change
    // its flags at once.
    gm.StopDungeonRoutine();
    if (isHighSandbag) {
        dodge = kHighDodge;
    } else {
        // The previous loop may have been stopped in the middle of a dodge or shield, leaving its
        // values set, so the dodge chance here and the immortality and shield below are reset by
        // hand.
        dodge = 0;
        gm.iEnumDungeonRoutine = StartRoutine(AttackCor());
    }
    PrepareLayers(0);
    totalDamge = 0;
    isImmortal = false;
    if (particle1) particle1->SetActive(false);
}

engine::Vec3 Sand::RandomPoint() {
    engine::Random& random = scene().random();
    const float x = random.Range(kLeft, kRight);
    const float y = random.Range(kBottom, kTop);
    return {x, y, node().transform.position.z};
}

engine::Routine Sand::AttackCor() {
    engine::Tweener& tween = engine::Tweener::Of(node());
    co_await engine::Wait(kFirstWait);
    while (true) {
        // A round lasts the action plus kRest: a shield takes 1 + 0.8 + 2.5 = 4.3 s, the three
        // dashes 3 * 0.35 + 2.5 = 3.55 s.
        switch (
            static_cast<Action>(scene().random().Range(0, static_cast<int32_t>(Action::COUNT)))) {
            case Action::SHIELD:
                isImmortal = true;
                if (particle1) particle1->SetActive(true);
                co_await engine::Wait(kShieldTime);
                isImmortal = false;
                if (particle1) particle1->SetActive(false);
                co_await engine::Wait(kShieldAfter);
                break;
            case Action::WALK: {
                const engine::Vec3 to = RandomPoint();
                const float d = scene().random().Range(kWalkShortest, kWalkLongest);
                // The wait runs beside the move, as each dash's does: the walk lasts d s.
                tween.MoveTo(to, d, engine::Ease::Linear);
                co_await engine::Wait(d);
                break;
            }
            case Action::DASH:
                for (int32_t i = 0; i < kDashes; ++i) {
                    tween.MoveTo(RandomPoint(), kDashTime, engine::Ease::Linear);
                    co_await engine::Wait(kDashWait);
                }
                break;
            // Handles DODGE: for 2 s each hit has a half chance to miss, then the chance returns
            // to 0 before the rest.
            default:
                dodge = kDodgeChance;
                co_await engine::Wait(kDodgeTime);
                dodge = 0;
                break;
        }
        co_await engine::Wait(kRest);
    }
}

int64_t Sand::Score(int64_t damage, bool isStackDamage) const {
    // On the normal sandbag 3 stacks score 30,000,000, and a plain hit of 2,550,000 gives 25.5,
    // cut to 25. Stacks stay in integers with a cap; plain damage goes through float. The clamp
    // below turns a negative result into 0.
    const int64_t score = isStackDamage ? MulCapped(damage, scaleValue1, kMaxDamage)
                                        : TruncLong(static_cast<float>(damage) * scaleValue2);
    return std::clamp<int64_t>(score, 0, kMaxDamage);
}

void Sand::AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) {
    // Checked before the dodge roll, so a hit on the shield shows neither a number nor a dodge.
    if (!node().activeInHierarchy() || isImmortal) return;
    GameManager& gm = *GameManager::instance;
    if (gm.GetChance(dodge)) {
        PoolManager::instance->SpawnFloatingDodge(node().transform.position);
        return;
    }
    const int64_t score = Score(damage, isStackDamage);
    // Compares with the room left instead of adding first, because the sum could overflow: 7e18
    // plus 4e18 exceeds int64_t, but 4e18 is more than the 1e18 left, so the total becomes the
    // cap.
    totalDamge = score >= kMaxDamage - totalDamge ? kMaxDamage : totalDamge + score;
    // Shows the score, not the raw damage.
    PoolManager::instance->SpawnHitDamage(node().transform.position, score, isStackDamage,
                                          isCritical, isCriticalUp);
    FlashHit(spr2, kHitFlash);
}

void Sand::Settle() {
    FirebaseManager* online = FirebaseManager::instance;
    // Offline, nothing is saved and no dialog appears.
    if (!online) return;
    GameManager& gm = *GameManager::instance;
    UserInfo& account = online->userInfo;
    const int64_t dmg = totalDamge;
    // A negative best from the server counts as none.
    const int64_t best = std::max<int64_t>(account.sandbagMaxDamage, 0);
    // Equalling the best is not a record, and neither is a score of 0.
    if (dmg <= best) {
        Tell("<color=#ffff00>최고기록 : " + gm.ToSimpleString(best) +
             "</color>\n현재기록 : " + gm.ToSimpleString(dmg));
    } else if (dmg < kMaxDamage || account.isHighSandbag) {
        // The two sandbags have separate rankings but report their best through the same
        // SetSandbagMaxDamage.
        if (account.isHighSandbag) {
            online->SetHighSandbagRank(dmg);
        } else {
            online->SetSandbagRank(dmg);
        }
        online->SetSandbagMaxDamage(dmg);
        Tell("<color=#ffff00>기록경신 : " + gm.ToSimpleString(dmg) + "</color>");
    } else {
        // Reached when a normal-sandbag score hits the cap. The account flag is set here so that
        // the next Setting chooses the reinforced sandbag, and the best and rank are sent as 1
        // instead of the capped score.
        account.isHighSandbag = true;
        online->SetIsHighSandbag(true);
        online->SetSandbagMaxDamage(1);
        online->SetSandbagRank(1);
        Tell("<color=#ffff00>강화 샌드백이 오픈되었습니다</color>");
    }
}

}  // namespace game
