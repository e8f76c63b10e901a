// Moving an account between phones: the move on the old phone, the completion on the new one,
// the restore on the old one and the refusal of a third.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/OnlineWorld.h"

namespace {

using test::FailGet;
using test::OnlineTest;
using test::Phone;

constexpr const char* kMoveDone = "기기이동이 완료되었습니다";

// The steps shared by the tests: A asks for the move, B completes it, and Info() reads what the
// cloud then holds about the account.
class DeviceTransfer : public OnlineTest {
  protected:
    // Phone A makes the account, earns some gold and asks for the move.
    void MoveFromA() {
        CreateAccount(a, "이사");
        // Read while A is running, because UserPath() asks the live manager for the uid; the tests
        // go on using the path after A has shut.
        path = a.UserPath();
        a.gm().record().gold = 4242;
        a.gm().SaveGold();
        a.online().MoveDevice();
        ASSERT_TRUE(a.Settle());
        EXPECT_EQ(a.dialog().messageTxt->text,
                  "게임을 종료하겠습니다\n이동할 기기로 접속해 주세요");
        EXPECT_EQ(a.dialog().buttonTxt->text, "종료");
        a.dialog().btn();
        EXPECT_TRUE(a.scene().quitRequested());
        // Shutting flushes the writes first, so the cloud already holds the move request and the
        // 4242 gold when the next phone boots.
        a.Shut();
    }
    // Phone B takes the account over.
    void CompleteOnB() {
        // Copying the account file gives B the same uid, while B keeps its own device id and its
        // own empty settings.
        b.TakeAccountOf(a);
        ASSERT_TRUE(b.Boot(cloud.base()));
        ASSERT_TRUE(b.started());
        b.Shut();
    }
    // Goes straight to the cloud, so it works while no phone is running.
    nlohmann::json Info() { return cloud.AdminGet(path + "/userInfo"); }

    Phone& a = NewPhone("phone-a");
    Phone& b = NewPhone("phone-b");
    std::string path;
};

TEST_F(DeviceTransfer, TheMoveCompletesOnTheNewPhoneAndCanBeUndoneOnTheOldOne) {
    MoveFromA();
    // Asking for the move only raises the flag and records A as the previous device; the account
    // still belongs to A until another phone completes it.
    EXPECT_EQ(Info()["isChangingDevice"], true);
    EXPECT_EQ(Info()["deviceID"], "phone-a");
    EXPECT_EQ(Info()["preDeviceID"], "phone-a");
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/gold"), 4242);

    b.TakeAccountOf(a);
    ASSERT_TRUE(b.Boot(cloud.base()));
    EXPECT_TRUE(b.started());
    EXPECT_EQ(b.gm().record().nickname, "이사");
    EXPECT_EQ(b.gm().record().gold, 4242);
    // B's settings started empty, so a name found there must have come down from the cloud.
    EXPECT_EQ(b.scene().prefs().GetString("nickname", ""), "이사");
    EXPECT_EQ(b.dialog().messageTxt->text, kMoveDone);
    EXPECT_EQ(b.dialog().buttonTxt->text, "확인");
    b.Shut();
    EXPECT_EQ(Info()["isChangingDevice"], false);
    EXPECT_EQ(Info()["deviceID"], "phone-b");
    EXPECT_EQ(Info()["preDeviceID"], "phone-a");
    // Each takeover adds one: the completion on B makes it 1, and the later restore on A makes it
    // 2.
    EXPECT_EQ(Info()["reloadCount"], 1);

    // The old phone is offered the restore; cancelling only closes the dialog.
    ASSERT_TRUE(a.Boot(cloud.base()));
    EXPECT_FALSE(a.started());
    EXPECT_EQ(a.dialog().buttonTxt->text, "복구");
    EXPECT_TRUE(a.dialog().isCancelShown());
    a.dialog().Btn_CancelBtn();
    a.Settle();
    EXPECT_FALSE(a.started());
    EXPECT_FALSE(a.scene().quitRequested());
    a.Shut();
    EXPECT_EQ(Info()["deviceID"], "phone-b");

    // The cancelled offer changed nothing in the cloud, so a second boot brings it up again; this
    // time the main button accepts it.
    ASSERT_TRUE(a.Boot(cloud.base()));
    a.dialog().btn();
    ASSERT_TRUE(a.Settle());
    EXPECT_TRUE(a.started());
    EXPECT_EQ(a.dialog().messageTxt->text, kMoveDone);
    EXPECT_EQ(a.gm().record().gold, 4242);
    a.Shut();
    EXPECT_EQ(Info()["deviceID"], "phone-a");
    // The restore empties this field, whereas the completion on B had left phone-a in it, which is
    // what entitled A to the restore.
    EXPECT_EQ(Info()["preDeviceID"], "");
    EXPECT_EQ(Info()["isChangingDevice"], false);
    EXPECT_EQ(Info()["reloadCount"], 2);
}

TEST_F(DeviceTransfer, AThirdPhoneIsRefusedAndChangesNothing) {
    MoveFromA();
    CompleteOnB();
    // Taken after B has shut, so no late write can make the comparison at the end differ.
    const auto before = cloud.AdminGet(path);

    Phone& c = NewPhone("phone-c");
    // C has the right account, but its id matches neither deviceID (phone-b) nor preDeviceID
    // (phone-a).
    c.TakeAccountOf(a);
    ASSERT_TRUE(c.Boot(cloud.base()));
    EXPECT_FALSE(c.started());
    EXPECT_EQ(c.dialog().messageTxt->text,
              "기기이동은 본계정의 인게임에서\n기기이동 체크가 필요합니다");
    EXPECT_EQ(c.dialog().buttonTxt->text, "종료");
    c.dialog().btn();
    EXPECT_TRUE(c.scene().quitRequested());
    c.Shut();
    EXPECT_EQ(cloud.AdminGet(path), before);
}

TEST_F(DeviceTransfer, APhoneThatAskedForAMoveAndComesBackCompletesItItself) {
    MoveFromA();
    ASSERT_TRUE(a.Boot(cloud.base()));
    // The account never left A, so there is no restore to confirm: the boot starts the game and
    // drops the flag by itself.
    EXPECT_TRUE(a.started());
    EXPECT_EQ(a.dialog().messageTxt->text, kMoveDone);
    a.Shut();
    EXPECT_EQ(Info()["isChangingDevice"], false);
    EXPECT_EQ(Info()["deviceID"], "phone-a");
}

// A restore on the old phone that brings the day's count over 4 marks the day.
TEST_F(DeviceTransfer, TheFifthRestoreOfADayOnTheOldPhoneMarksReloadTime) {
    MoveFromA();
    CompleteOnB();
    // The two sides of the limit: 3 becomes 4 and leaves reloadTime empty, 4 becomes 5 and writes
    // the time.
    for (int32_t before : {3, 4}) {
        SCOPED_TRACE(before);
        // The restore in the previous round made A the current device again, so each round has to
        // put B back as owner and A as predecessor to get the offer.
        cloud.AdminPut(path + "/userInfo/deviceID", "phone-b");
        cloud.AdminPut(path + "/userInfo/preDeviceID", "phone-a");
        cloud.AdminPut(path + "/userInfo/reloadCount", before);
        cloud.AdminPut(path + "/userInfo/reloadTime", "");
        ASSERT_TRUE(a.Boot(cloud.base()));
        // Kept before the button is pressed because the manager is gone after Shut(); the mark
        // must equal this time exactly.
        const std::string now = game::FirebaseManager::ConvertTime(a.online().time);
        a.dialog().btn();
        a.Settle();
        ASSERT_TRUE(a.started());
        a.Shut();
        EXPECT_EQ(Info()["reloadCount"], before + 1);
        EXPECT_EQ(Info()["reloadTime"], before + 1 > 4 ? now : "");
    }
}

TEST_F(DeviceTransfer, AFailedRestoreReadQuitsAndLeavesTheAccountAsItWas) {
    MoveFromA();
    CompleteOnB();
    const auto before = cloud.AdminGet(path);

    // Only reads of the player record fail. The sign-in still gets through userInfo and offers the
    // restore, so the fault strikes after the button is pressed.
    ASSERT_TRUE(a.Boot(cloud.base(), FailGet("/playerDT.json")));
    a.dialog().btn();  // 복구
    a.Settle();
    EXPECT_FALSE(a.started());
    EXPECT_EQ(a.dialog().messageTxt->text, "failed : load 5");
    EXPECT_EQ(a.dialog().buttonTxt->text, "종료");
    a.dialog().btn();
    EXPECT_TRUE(a.scene().quitRequested());
    a.Shut();
    // Nothing may be written before the record has been read, otherwise a failed restore would
    // leave the account half moved.
    EXPECT_EQ(cloud.AdminGet(path), before);
}

}  // namespace
