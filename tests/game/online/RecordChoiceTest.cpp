// The questions asked when the phone's record and the cloud's cannot both be kept, against a real
// cloud: a phone without a usable record is offered the cloud's copy with its date, and a new
// account on a phone holding a character may write it over or go on with it. No choice writes
// anything before it is made, and every cancel leads back to the other choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/store/Prefs.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/AccountFile.h"
#include "game/online/OnlineWorld.h"

namespace {

using test::OnlineTest;
using test::Phone;

struct DialogSeen {
    std::string text, button, cancel;
    bool operator==(const DialogSeen&) const = default;
};

void PrintTo(const DialogSeen& d, std::ostream* out) {
    *out << "{" << d.text << " | " << d.button << " | " << d.cancel << "}";
}

class RecordChoiceTest : public OnlineTest {
  protected:
    // An account whose character has `gold`, saved on the phone and in the cloud.
    void MakeCharacter(const std::string& nickname, int64_t gold) {
        CreateAccount(phone, nickname);
        phone.gm().record().gold = gold;
        phone.gm().SaveGold();
        phone.online().SavePlayerDT();
        path = phone.UserPath();
        uid = phone.online().uid();
        phone.Shut();
    }

    // A character with 777 gold on the phone, then its account file and the copy lost: the boot
    // signs in to a new account.
    void BootWithoutAccountFiles() {
        MakeCharacter("창고지기", 777);
        std::filesystem::remove(phone.accountFile());
        std::filesystem::remove(game::AccountCopyPath(phone.accountFile().string()));
        ASSERT_TRUE(phone.Boot(cloud.base()));
    }

    DialogSeen Dialog() {
        game::Message& dialog = phone.dialog();
        EXPECT_TRUE(dialog.isShown());
        EXPECT_TRUE(dialog.isCancelShown()) << "every question has its other choice";
        return {dialog.messageTxt->text, dialog.buttonTxt->text, dialog.cancelTxt->text};
    }
    // The question shown leads on: its cancel button brings up `next`, whose cancel comes back.
    void ExpectCancelLeadsToAndBack(const DialogSeen& next) {
        const DialogSeen first = Dialog();
        Cancel();
        EXPECT_EQ(Dialog(), next);
        Cancel();
        EXPECT_EQ(Dialog(), first) << "back to the first question";
    }
    void Cancel() {
        phone.dialog().Btn_CancelBtn();
        phone.Settle();
    }
    void Confirm() {
        phone.dialog().btn();
        phone.Settle();
    }
    // The name box is up with `prompt`; `nickname` is sent.
    void NameInBox(const std::string& prompt, const std::string& nickname) {
        ASSERT_TRUE(phone.cover().isCreateCharacterBoxShown());
        EXPECT_EQ(phone.cover().prompt(), prompt);
        phone.SubmitName(nickname);
    }
    // The phone's own store as a fresh program would read it.
    std::string StoredNickname() { return phone.scene().prefs().GetString("nickname", ""); }

    Phone& phone = NewPhone("phone-a");
    std::string path, uid;
};

std::string Offer(const std::string& nickname, const std::string& date) {
    return "이 기기에 저장 데이터가 없습니다\n서버에 저장된 캐릭터 " + nickname +
           " 이(가) 있습니다\n(저장일 " + date + ")\n불러오시겠습니까?";
}

TEST_F(RecordChoiceTest, APhoneWithoutItsRecordIsOfferedTheCloudCopyWithItsDate) {
    struct Case {
        const char* saveTime;
        const char* shown;
    };
    MakeCharacter("구름", 555);
    for (const Case& c : {Case{"2026-12-25-9-30-0", "2026년 12월 25일"}, Case{"", "알 수 없음"},
                          Case{"어제", "알 수 없음"}}) {
        SCOPED_TRACE(c.saveTime);
        phone.Reinstall();
        cloud.AdminPut(path + "/userInfo/saveTime", c.saveTime);
        const auto before = cloud.AdminGet(path);

        ASSERT_TRUE(phone.Boot(cloud.base()));
        EXPECT_FALSE(phone.started());
        const DialogSeen offer = Dialog();
        EXPECT_EQ(offer.text, Offer("구름", c.shown));
        EXPECT_EQ(offer.button, "불러오기");
        EXPECT_EQ(offer.cancel, "새로 시작");
        EXPECT_EQ(StoredNickname(), "") << "nothing stored before the choice";
        phone.Shut();
        EXPECT_EQ(cloud.AdminGet(path), before) << "nothing counted before the choice";
    }
}

TEST_F(RecordChoiceTest, TakingTheCloudCopyStartsWithIt) {
    MakeCharacter("구름", 555);
    phone.Reinstall();
    ASSERT_TRUE(phone.Boot(cloud.base()));
    Confirm();
    EXPECT_TRUE(phone.started());
    EXPECT_EQ(phone.gm().record().gold, 555);
    EXPECT_EQ(StoredNickname(), "구름");
}

// Starting anew asks once more; its cancel goes back to the offer. A new character then takes
// the account, and the old one's name and board place are given up.
TEST_F(RecordChoiceTest, StartingAnewAsksFirstThenReplacesTheCloudCharacter) {
    MakeCharacter("구름", 555);
    phone.Reinstall();
    ASSERT_TRUE(phone.Boot(cloud.base()));
    ExpectCancelLeadsToAndBack(
        {"새 캐릭터를 만들면 서버에 저장된\n캐릭터 구름 을(를) 덮어씁니다", "새로 만들기", "취소"});
    Cancel();
    Confirm();
    ASSERT_NO_FATAL_FAILURE(NameInBox("당신의 이름은?", "새싹"));
    ASSERT_TRUE(phone.started());
    EXPECT_EQ(phone.gm().record().gold, 10000);
    EXPECT_EQ(phone.online().uid(), uid) << "the same account";
    phone.Shut();
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/nickname"), "새싹");
    EXPECT_EQ(cloud.AdminGet("list/nickname/새싹"), uid);
    EXPECT_TRUE(cloud.AdminGet("list/nickname/구름").is_null());
    EXPECT_TRUE(cloud.AdminGet("list/rank/gold/구름").is_null());
}

// The account file and its copy lost: a new account meets the phone's character. The overwrite
// question's cancel offers to go on with the character; that offer's cancel goes back.
TEST_F(RecordChoiceTest, ANewAccountMayGoOnWithThePhonesCharacter) {
    ASSERT_NO_FATAL_FAILURE(BootWithoutAccountFiles());
    EXPECT_EQ(Dialog(), (DialogSeen{"이 기기에 저장된 캐릭터 창고지기 이(가) 있습니다\n새 캐릭터를 "
                                    "만들면 덮어씁니다",
                                    "새로 만들기", "취소"}));
    ExpectCancelLeadsToAndBack(
        {"이 기기의 캐릭터 창고지기 을(를)\n새 계정으로 이어서 하시겠습니까?", "이어하기", "취소"});
    Cancel();
    Confirm();
    ASSERT_NO_FATAL_FAILURE(NameInBox("새 계정에서 쓸 이름은?", "창고지기"));
    EXPECT_EQ(phone.cover().prompt(), "이미 존재하는 이름입니다") << "the old account's name";
    phone.SubmitName("창고지기2");
    ASSERT_TRUE(phone.started());
    EXPECT_EQ(phone.gm().record().gold, 777);
    EXPECT_EQ(StoredNickname(), "창고지기2");
    const std::string fresh = phone.online().uid();
    EXPECT_NE(fresh, uid);
    phone.Shut();
    EXPECT_EQ(cloud.AdminGet("user/" + fresh + "/playerDT/gold"), 777);
    EXPECT_EQ(cloud.AdminGet("list/nickname/창고지기"), uid) << "the old account keeps its name";
}

TEST_F(RecordChoiceTest, ANewAccountMayStillWriteOverThePhonesCharacter) {
    ASSERT_NO_FATAL_FAILURE(BootWithoutAccountFiles());
    Confirm();
    ASSERT_NO_FATAL_FAILURE(NameInBox("당신의 이름은?", "새싹"));
    ASSERT_TRUE(phone.started());
    EXPECT_EQ(phone.gm().record().gold, 10000);
    EXPECT_EQ(StoredNickname(), "새싹");
}

}  // namespace
