/*
 * Checks that the trainer spends a record's gold on levels until no open row can be paid for, and
 * that the sum it returns equals the gold that left the record. Both tests build a whole game in a
 * scene, set the gold and hand the manager and the menu panel to Spend; the panel is found through
 * TopMenu::instance, so the game has to be created first. The first test also compares the record
 * with the panel's buttons and the stored preferences.
 */
#include "balance/Trainer.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"
#include "game/ui/TopMenu.h"

namespace balance {
namespace {

TEST(TrainerTest, SpendsUntilNoLevelThatGoldPaysForIsLeftAndCountsWhatItPaid) {
    engine::Scene scene({3, ""});
    game::GameManager& gm = game::CreateGame(scene);
    game::TopMenu& panel = *game::TopMenu::instance;
    game::PlayerDT& record = gm.record();
    record.gold = 3'000'000;
    record.coin = 1000;

    const int64_t spent = Trainer::Spend(gm, panel);

    EXPECT_EQ(spent, 3'000'000 - record.gold);
    EXPECT_GT(record.stat[0], 0);
    EXPECT_GT(record.stat[1], 0);
    EXPECT_GT(record.stat[2], 0);
    EXPECT_EQ(record.coin, 1000);  // gold bars are kept
    // These rows stay at level 0 although there was gold to spend, so they do not count as open
    // rows here.
    for (int32_t i : {3, 4, 5}) EXPECT_EQ(record.stat.at(static_cast<size_t>(i)), 0);
    // What is left pays for no next level of any open row.
    panel.UpdateStatUpBoxA();
    // Both boxes are updated before the buttons are read, so the buttons are judged against the
    // gold left after spending.
    panel.UpdateStatUpBoxB();
    for (int32_t i = 0; i < game::TopMenu::kStatUpRows; ++i) {
        EXPECT_FALSE(panel.upBtn[static_cast<size_t>(i)]->interactable) << "row " << i;
        EXPECT_FALSE(panel.upBtnB[static_cast<size_t>(i)]->interactable) << "row " << i + 6;
    }
    // The stored record follows the purchases.
    EXPECT_EQ(scene.prefs().GetLong("gold", -1), record.gold);
}

TEST(TrainerTest, WithNoGoldNothingIsBoughtButFreeLevels) {
    engine::Scene scene({3, ""});
    game::GameManager& gm = game::CreateGame(scene);
    gm.record().gold = 0;
    // Level 0 costs nothing; the next levels do.
    EXPECT_EQ(Trainer::Spend(gm, *game::TopMenu::instance), 0);
    EXPECT_EQ(gm.record().stat[0], 1);
    // The first call has already taken the free level, so a second call with no gold must leave
    // the levels as they are.
    const auto before = gm.record().stat;
    EXPECT_EQ(Trainer::Spend(gm, *game::TopMenu::instance), 0);
    EXPECT_EQ(gm.record().stat, before);
}

}  // namespace
}  // namespace balance
