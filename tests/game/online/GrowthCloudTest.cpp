// The growth screens' writes that reach the cloud at once, against a real cloud service: the box
// book's claim, a job skill's gold bars and an armed-stat change.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/Book.h"
#include "game/menus/BookSlot.h"
#include "game/online/OnlineWorld.h"
#include "game/ui/Message.h"
#include "game/ui/TopMenu.h"

namespace {

using test::OnlineTest;
using test::Phone;

// Runs the menus as a player would and compares the record in memory with the cloud. The path ends
// in a slash, so Uploaded() takes keys relative to the player record.
class GrowthCloud : public OnlineTest {
  protected:
    void SetUp() override {
        CreateAccount(phone, "창고지기");
        path = phone.UserPath() + "/playerDT/";
    }
    nlohmann::json Uploaded(const std::string& key) {
        // Waits for pending writes before reading. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        EXPECT_TRUE(game::FlushOnline(phone.scene(), test::kAnswerSeconds));
        return cloud.AdminGet(path + key);
    }
    game::PlayerDT& record() { return phone.gm().record(); }

    Phone& phone = NewPhone("phone-a");
    std::string path;
};

TEST_F(GrowthCloud, ABoxBookClaimPushesBothLists) {
    // Claiming at level 1 uses up 500 of the 620 kills: 120 remain, the level becomes 2 and five
    // gold bars are paid.
    record().boxKillCount.at(9) = 620;
    record().boxKillLevel.at(9) = 1;
    game::Book& book = *game::Book::instance;
    book.node().SetActive(true);
    book.Btn_BoxBookBox();
    book.bookSlotList.at(9)->Btn_Reward();
    EXPECT_EQ(Uploaded("boxKillLevel/9"), 2);
    EXPECT_EQ(Uploaded("boxKillCount/9"), 120);
    EXPECT_EQ(record().coin, 5);
}

TEST_F(GrowthCloud, AJobSkillPushesTheGoldBars) {
    game::TopMenu& menu = *game::TopMenu::instance;
    menu.isfirstOpenWidget = true;
    menu.Btn_JobMenu(2);
    record().stat.at(12) = 20;  // job 2's experience: enough for the first level
    // The first level costs 50 gold bars, leaving 20.
    record().coin = 70;
    menu.Btn_JobSkillBox();
    menu.Btn_BuyJobSkill(0);
    EXPECT_EQ(record().stat.at(15), 1);
    EXPECT_EQ(Uploaded("coin"), 20);
}

TEST_F(GrowthCloud, AnArmedChangePushesGoldBarsMaterialsAndThePreset) {
    record().stat.at(0) = 4'000'000;
    record().armedCustom.at(2) = "1000050000";
    // Makes preset 2 the current one, so the change below applies to it.
    phone.gm().SaveArmedCustomIndex(2);
    phone.gm().SetEtc("Etc18", 2);
    record().coin = 10;
    game::TopMenu& menu = *game::TopMenu::instance;
    menu.Btn_ArmedBox();
    menu.Btn_ChangeArmed();
    ASSERT_FALSE(game::Message::instance->isShown()) << game::Message::instance->messageTxt->text;
    const std::string preset = record().armedCustom.at(2);
    // The first six digits must survive the change. The last four are not predicted; the cloud
    // only has to hold the same preset as the record.
    EXPECT_EQ(preset.substr(0, 6), "100005");
    EXPECT_EQ(Uploaded("armedCustom/2"), preset);
    EXPECT_EQ(Uploaded("coin"), 0);
    EXPECT_EQ(Uploaded("etcList/0"), record().etcList.at(0));
    EXPECT_EQ(phone.gm().GetEtcCount("Etc18"), 1);
}

}  // namespace
