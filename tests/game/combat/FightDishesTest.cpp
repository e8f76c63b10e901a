// The dishes that work in the middle of a fight: gold on a critical hit (dish 24, more with dish
// 31) and a heart back on a dodge (dish 34).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/combat/Effect.h"
#include "game/combat/LootingGold.h"
#include "game/combat/PlayerJoystick.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class FightDishesTest : public CombatFixture {
  protected:
    // The character alone on an empty floor, owning exactly `dishes`.
    void Ready(const std::vector<size_t>& dishes) {
        record().cookingList.assign(record().cookingList.size(), false);
        for (size_t dish : dishes) record().cookingList[dish] = true;
        EmptyStage();
        PlaceCharacter({0, -10, 0});
    }
    // The values of the gold pieces now lying in the field.
    std::vector<int64_t> GoldInField() {
        std::vector<int64_t> values;
        for (LootingGold* piece : ActiveOf(pool().lootingGoldList)) values.push_back(piece->value);
        return values;
    }
};

struct CriticalCase {
    std::vector<size_t> dishes;
    int64_t piece;  // the worth of the piece each critical hit drops; 0 for none
};

TEST_F(FightDishesTest, ACriticalHitDropsGoldOnlyWithTheCookieAndMoreWithTheGrapes) {
    const std::vector<CriticalCase> cases = {{{}, 0}, {{24}, 10000}, {{31}, 0}, {{24, 31}, 100000}};
    for (const CriticalCase& c : cases) {
        Ready(c.dishes);
        Box* box = pool().SpawnBox(BoxName::BOX, {1, -10, 0}, 4);
        box->maxHealth = box->curHealth = int64_t{1} << 50;
        player().targetList.push_back(box);
        player().critical = 1;
        player().magnet = 0;  // the pieces stay where they fall
        PlayerJoystick::instance->OnPointerDown({0, 0});
        PlayerJoystick::instance->OnPointerUp();
        Run(3.01f);
        const std::vector<int64_t> gold = GoldInField();
        if (c.piece == 0) {
            EXPECT_TRUE(gold.empty()) << c.dishes.size();
            continue;
        }
        EXPECT_EQ(gold.size(), 3u) << "one piece a swing, all of them critical";
        for (int64_t value : gold) EXPECT_EQ(value, c.piece);
    }
}

TEST_F(FightDishesTest, ADodgeGivesAHeartBackOnlyWithTheKiwi) {
    for (const bool kiwi : {false, true}) {
        Ready(kiwi ? std::vector<size_t>{34} : std::vector<size_t>{});
        player().dodge = 1;
        player().curHealth = 1;
        for (int32_t hit = 0; hit < 40; ++hit) player().AnyDamage(1, false, false, false);
        EXPECT_EQ(player().curHealth, kiwi ? player().maxHealth : 1) << kiwi;
        EXPECT_EQ(pool().addHealthEffectList.ActiveCount() > 0, kiwi);
    }
}

}  // namespace
}  // namespace game
