// The hourly upload of the whole record: the one-second loop raises the flag after an hour of
// play, and the next return to the lobby writes the record to the cloud, while the server is on.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/Message.h"
#include "tests/game/online/OnlineWorld.h"

namespace test {
namespace {

class HourlyUploadTest : public OnlineTest {
  protected:
    void SetUp() override { CreateAccount(phone, "창고지기"); }

    // The loop's counter stands one tick before the hour; the next tick raises the flag.
    void PlayAnHour() {
        phone.gm().autoSaveTimer = 3600;
        phone.scene().RunFor(1.1);
        ASSERT_TRUE(phone.gm().isAutoSave);
    }
    // The gold the cloud holds once every write made so far has arrived.
    nlohmann::json CloudGold() {
        const std::string path = phone.UserPath() + "/playerDT/gold";
        phone.Shut();
        return cloud.AdminGet(path);
    }

    Phone& phone = NewPhone("phone-a");
};

TEST_F(HourlyUploadTest, TheFirstReturnToTheLobbyAfterAnHourUploadsTheRecordAndClearsTheFlag) {
    PlayAnHour();
    phone.gm().record().gold = 4321;
    phone.gm().MoveLobby();
    EXPECT_FALSE(phone.gm().isAutoSave);
    // The counter runs again from zero.
    phone.scene().RunFor(2);
    EXPECT_EQ(phone.gm().autoSaveTimer, 2);
    EXPECT_EQ(CloudGold(), 4321);
}

TEST_F(HourlyUploadTest, AReturnToTheLobbyWithinTheHourUploadsNothing) {
    phone.gm().record().gold = 4321;
    phone.gm().MoveLobby();
    EXPECT_EQ(CloudGold(), 10000) << "the cloud keeps the record uploaded at creation";
}

TEST_F(HourlyUploadTest, WithTheServerOffTheReturnStopsAndTheFlagWaitsForTheNextOne) {
    PlayAnHour();
    phone.gm().record().gold = 4321;
    phone.gm().server.onoff = false;
    phone.gm().MoveLobby();
    EXPECT_TRUE(phone.gm().isAutoSave);
    EXPECT_EQ(phone.dialog().messageTxt->text, "점검 중입니다\n게임을 종료합니다");
    EXPECT_EQ(CloudGold(), 10000);
}

}  // namespace
}  // namespace test
