/*
 * Checks the bottom bar against the state it mirrors: health as a row of hearts, worn skills as
 * pictures and finished dishes as buff icons. The tests change the player or the saved record
 * first and then let the bar catch up. Hearts follow by themselves when health changes, after
 * Init() has laid them out, while the skill and buff boxes are refreshed by an explicit update
 * call.
 */
#include "game/ui/BottomState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/combat/Player.h"
#include "game/data/DataTableManager.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class BottomStateTest : public UiFixture {
  protected:
    BottomState& bar() { return *BottomState::instance; }
    Player& player() { return *gm_->player; }
    // One flag per heart in slot order, so a test can tell which hearts are lit and not just how
    // many.
    std::vector<bool> Hearts() {
        std::vector<bool> out;
        for (engine::Node* heart : bar().healthSlotList) out.push_back(heart->activeSelf());
        return out;
    }
    int32_t ShownHearts() {
        int32_t n = 0;
        // A bool adds as 0 or 1, which makes the sum the number of lit hearts.
        for (bool shown : Hearts()) n += shown;
        return n;
    }
};

TEST_F(BottomStateTest, OneHeartPerPointOfMaximumHealthUpTo17) {
    struct Case {
        int64_t maxHealth;
        int32_t hearts;
    };
    // The small values come after the large ones on purpose: going from 17 hearts to 5 and then 0
    // shows that surplus hearts are hidden again.
    for (const Case& c : {Case{3, 3}, Case{17, 17}, Case{20, 17}, Case{5, 5}, Case{0, 0}}) {
        SCOPED_TRACE(c.maxHealth);
        player().maxHealth = c.maxHealth;
        bar().Init();
        EXPECT_EQ(ShownHearts(), c.hearts);
    }
    EXPECT_EQ(bar().healthSlotList.size(), 17u) << "hearts are made once and reused";
}

TEST_F(BottomStateTest, HeartsFollowTheCurrentHealth) {
    player().maxHealth = 20;
    player().curHealth = 20;
    bar().Init();
    player().SubHealth(false, 5);
    std::vector<bool> expected(17, true);
    // 20 - 5 leaves 15 health, so slots 0 to 14 stay lit and the last two go dark.
    expected[15] = expected[16] = false;
    EXPECT_EQ(Hearts(), expected);
    player().AddHealth(1);
    EXPECT_EQ(ShownHearts(), 16);
}

TEST_F(BottomStateTest, AHiddenBarIgnoresHealthChanges) {
    player().maxHealth = 5;
    player().curHealth = 5;
    bar().Init();
    bar().healthBox->SetActive(false);
    player().SubHealth(false, 3);
    bar().healthBox->SetActive(true);
    // Health is down to 2, yet the five hearts remain: showing the box again does not redraw them.
    EXPECT_EQ(ShownHearts(), 5);
}

TEST_F(BottomStateTest, TheSkillSlotsShowTheWornSkillsPictures) {
    PlayerDT& record = gm_->record();
    record.wearSkill1 = 2;
    // The empty marker hides the slot, whereas 0 below is a real skill, the first row of the
    // table.
    record.wearSkill2 = PlayerDT::kEmptySlot;
    record.wearSkill3 = 0;
    bar().UpdateSkillBox();
    const auto& skills = DataTableManager::instance->skillDT;
    EXPECT_TRUE(bar().skillSlotList[0]->activeSelf());
    EXPECT_EQ(bar().skillImgList[0]->sprite(), skills[2].sprPath);
    EXPECT_FALSE(bar().skillSlotList[1]->activeSelf());
    EXPECT_TRUE(bar().skillSlotList[2]->activeSelf());
    EXPECT_EQ(bar().skillImgList[2]->sprite(), skills[0].sprPath);
}

TEST_F(BottomStateTest, TheBuffIconsFollowDishes13_17And23) {
    // Taken by reference, so the writes below land in the record that the bar reads.
    std::vector<bool>& cooking = gm_->record().cookingList;
    ASSERT_GT(cooking.size(), 23u);
    cooking[13] = false;
    cooking[17] = true;
    cooking[23] = true;
    bar().UpdateBuffBox();
    EXPECT_FALSE(bar().buffImgList[0]->node().activeSelf());
    EXPECT_TRUE(bar().buffImgList[1]->node().activeSelf());
    EXPECT_TRUE(bar().buffImgList[2]->node().activeSelf());
    // Clearing a dish after its icon was lit shows that an update also switches icons off.
    cooking[17] = false;
    bar().UpdateBuffBox();
    EXPECT_FALSE(bar().buffImgList[1]->node().activeSelf());
}

}  // namespace
}  // namespace game
