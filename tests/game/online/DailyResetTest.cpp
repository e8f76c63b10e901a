// The first start of a day against the cloud's clock: the daily reset, the day's upload and the
// restore counter; a second start on the same day resets nothing.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/OnlineWorld.h"

namespace {

using test::OnlineTest;
using test::Phone;

// In seconds; used to move the cloud's clock to the next day.
constexpr int64_t kOneDay = 24 * 3600;

// The tests set path from UserPath once the account exists. This has to happen before UseUpTheDay,
// which writes to the cloud below that path.
class DailyReset : public OnlineTest {
  protected:
    // Yesterday's leftovers: the day's counters are used up and the one-day dish is on.
    void UseUpTheDay() {
        ASSERT_TRUE(phone.Boot(cloud.base()));
        // The gold is saved on the phone only. The cloud keeps its 10,000 until an upload, which
        // is how the test sees whether one took place.
        phone.gm().record().gold = 777;
        phone.gm().SaveGold();
        phone.gm().SaveCookingList(13, true);
        // Marks the whole store row as sold, so that a fresh draw can be recognised later.
        phone.gm().record().skillStoreList.assign(phone.gm().record().skillStoreList.size(), -1);
        phone.gm().SaveSkillStoreList();
        phone.scene().prefs().SetInt("skillResetNum", 4);
        for (int32_t i = 1; i <= 5; ++i)
            cloud.AdminPut(path + "/userInfo/reProduct" + std::to_string(i), 1);
        // Written straight into the cloud after the boot, so that the next start finds the used-up
        // counters there.
        cloud.AdminPut(path + "/userInfo/reloadCount", 3);
        phone.Shut();
    }

    Phone& phone = NewPhone("phone-a");
    std::string path;
};

TEST_F(DailyReset, TheFirstStartOfADayResetsItAndASecondOneDoesNot) {
    CreateAccount(phone, "하루");
    path = phone.UserPath();
    // Kept to show later that a second start on the same day leaves dailyTime alone.
    const auto created = cloud.AdminGet(path + "/userInfo");
    phone.Shut();

    // The same day: nothing is reset.
    UseUpTheDay();
    ASSERT_TRUE(phone.Boot(cloud.base()));
    EXPECT_FALSE(phone.online().isDaily);
    EXPECT_EQ(phone.scene().prefs().GetInt("skillResetNum", 0), 4);
    EXPECT_TRUE(phone.gm().record().cookingList[13]);
    phone.Shut();
    auto info = cloud.AdminGet(path + "/userInfo");
    EXPECT_EQ(info["reProduct1"], 1);
    EXPECT_EQ(info["reloadCount"], 3);
    EXPECT_EQ(info["dailyTime"], created["dailyTime"]);
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/gold"), 10000);

    // The next day.
    cloud.Restart(ClockAtNoon(kOneDay));
    ASSERT_TRUE(phone.Boot(cloud.base()));
    ASSERT_TRUE(phone.started());
    EXPECT_TRUE(phone.online().isDaily);
    const std::string today = game::FirebaseManager::ConvertTime(phone.online().time);
    // The fallback of -1, like the fallback of true for the dish below, makes a missing key fail:
    // the reset values must really have been stored.
    EXPECT_EQ(phone.scene().prefs().GetInt("skillResetNum", -1), 0);
    EXPECT_FALSE(phone.gm().record().cookingList[13]);
    EXPECT_FALSE(phone.scene().prefs().GetBool("cookingList13", true));
    for (int32_t offer : phone.gm().record().skillStoreList)
        EXPECT_GE(offer, 0) << "the store row is drawn anew";
    // Both the running game and the cloud are checked, since the reset has to reach each of them;
    // reProduct3 keeps its 1 in both.
    EXPECT_EQ(phone.online().userInfo.reProduct1, 0);
    EXPECT_EQ(phone.online().userInfo.reProduct3, 1);
    phone.Shut();
    info = cloud.AdminGet(path + "/userInfo");
    for (int32_t i : {1, 2, 4, 5}) EXPECT_EQ(info["reProduct" + std::to_string(i)], 0) << i;
    EXPECT_EQ(info["reProduct3"], 1) << "not a daily counter";
    EXPECT_EQ(info["reloadCount"], 0);
    EXPECT_EQ(info["dailyTime"], today);
    EXPECT_EQ(info["saveTime"], today);
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/gold"), 777)
        << "the first start of a day uploads the record";
}

TEST_F(DailyReset, AnAccountThatWasNeverResetIsDailyOnItsNextStart) {
    CreateAccount(phone, "하루");
    path = phone.UserPath();
    phone.Shut();
    // Changed while the phone is shut, so the next start reads it. The clock has not moved since
    // the account was made, so isDaily here comes from this field and not from a new day.
    cloud.AdminPut(path + "/userInfo/dailyTime", "");
    ASSERT_TRUE(phone.Boot(cloud.base()));
    EXPECT_TRUE(phone.online().isDaily);
    phone.Shut();
    // The start must write dailyTime again, or the following start would count as daily too.
    EXPECT_NE(cloud.AdminGet(path + "/userInfo/dailyTime"), "");
}

}  // namespace
