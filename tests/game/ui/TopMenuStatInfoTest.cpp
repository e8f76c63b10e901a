/*
 * Fills the player with chosen numbers, opens the stat information box and compares its lines as
 * finished text. Each line is looked up by its node name, so the checks also fix the names in the
 * scene tree. The box is written when it opens or when UpdateStatInfoBox is called, so changes
 * made while it is open need that call. The day's random buff comes from the online manager's user
 * data.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/EventBox.h"
#include "game/ui/TopMenu.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class TopMenuStatInfoTest : public GameFixture {
  protected:
    TopMenu& menu() { return *TopMenu::instance; }
    // A missing node yields a readable marker instead of a null access, so the failed comparison
    // names the line.
    std::string Line(const std::string& name) {
        engine::Node* node = menu().statInfoBox->Find("scroll/content/" + name);
        return node ? node->GetComponent<engine::ui::Text>()->text : "(no line " + name + ")";
    }
};

TEST_F(TopMenuStatInfoTest, EachLineIsTheValueThenTheLabel) {
    // Setting computes the stats from the record, so it has to run before the fields are
    // overwritten by hand.
    player().Setting(true);
    player().damage = 1234567;
    player().isStackDamage = false;
    player().maxHealth = 12;
    // Multipliers are shown as their surplus over 1, so 1.25 reads 25.0%, while a chance such as
    // 0.15 is shown directly as 15.0%.
    player().perDamage = 1.25f;  // shown as what it adds
    player().critical = 0.15f;   // shown as it is
    player().vision = 1.5f;
    player().statStrength = 1501;
    player().perEquipDamage = 1.5f;
    menu().Btn_StatInfoBox();
    ASSERT_TRUE(menu().statInfoBox->activeSelf());
    EXPECT_EQ(menu().statInfoTxt.size(), 30u);
    EXPECT_EQ(Line("damageTxt"), "1,234,567 피해");
    EXPECT_EQ(Line("healthTxt"), "12 체력");
    EXPECT_EQ(Line("perDamageTxt"), "25.0% 피해증가");
    EXPECT_EQ(Line("criticalTxt"), "15.0% 급소확률");
    EXPECT_EQ(Line("visionTxt"), "1.5 시야");
    EXPECT_EQ(Line("strengthTxt"), "1501 무력");
    EXPECT_EQ(Line("perEquipDamageTxt"), "50.0% 장비증폭");
    EXPECT_EQ(Line("checkInBuffTxt"), "랜덤버프 없음");

    player().damage = 42;
    // Stacked damage is counted in a larger unit, so the same field now prints with a T behind it.
    player().isStackDamage = true;
    menu().UpdateStatInfoBox();
    EXPECT_EQ(Line("damageTxt"), "42T 피해");
    // The button toggles: the first press opened the box and this one closes it.
    menu().Btn_StatInfoBox();
    EXPECT_FALSE(menu().statInfoBox->activeSelf());
}

TEST_F(TopMenuStatInfoTest, TheDaysCheckInBuffIsNamed) {
    FirebaseManager& online = scene_.CreateNode("FirebaseManager").AddComponent<FirebaseManager>();
    online.userInfo.randomBuff = 3;  // critical 0.15
    menu().UpdateStatInfoBox();
    EXPECT_EQ(Line("checkInBuffTxt"), "랜덤버프 <color=#ffffff>15.0% 급소확률</color> 적용 중");
    // An index beyond the table must fall back to the text for no buff instead of failing on the
    // lookup.
    online.userInfo.randomBuff = 99;  // a stored row the table lacks
    menu().UpdateStatInfoBox();
    EXPECT_EQ(Line("checkInBuffTxt"), "랜덤버프 없음");
}

TEST_F(TopMenuStatInfoTest, TheEventBoxOpensAndCloses) {
    ASSERT_NE(EventBox::instance, nullptr);
    menu().Btn_ShowEventBox();
    EXPECT_TRUE(EventBox::instance->node().activeSelf());
    menu().Btn_CancelEventBox();
    EXPECT_FALSE(EventBox::instance->node().activeSelf());
}

}  // namespace
}  // namespace game
