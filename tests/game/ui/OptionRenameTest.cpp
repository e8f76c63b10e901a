// The options screen's rename, device move and save-and-quit against the embedded cloud: what the
// input box and the status bar show, and what reaches the cloud; the online services' own rules are
// tested with them.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/Loading.h"
#include "game/ui/Option.h"
#include "game/ui/TopState.h"
#include "tests/game/online/OnlineWorld.h"

namespace test {
namespace {

// Member initializers run before SetUp, so the phone exists by the time the account is created on
// it, and each test starts with that account under the nickname "창고지기".
class OptionRenameTest : public OnlineTest {
  protected:
    void SetUp() override { CreateAccount(phone, "창고지기"); }

    game::Option& option() { return *game::Option::instance; }
    // Stops right after the confirming press, without letting the scene run, so a caller can still
    // look at the state while the request is under way.
    void AskRename(const std::string& name) {
        option().Btn_Rename();
        option().inputField->SetText(name);
        option().Btn_Change();
    }
    void Rename(const std::string& name) {
        AskRename(name);
        phone.Settle();
    }
    // As Rename, checking that the question runs under the loading overlay, which goes away with
    // the answer.
    void RenameUnderTheOverlay(const std::string& name) {
        AskRename(name);
        EXPECT_TRUE(game::Loading::instance->isLoadingShown());
        EXPECT_FLOAT_EQ(game::Loading::instance->loading->color.a, 0.31f);
        phone.Settle();
        EXPECT_FALSE(game::Loading::instance->isLoadingShown());
    }

    Phone& phone = NewPhone("phone-a");
};

TEST_F(OptionRenameTest, ARenameClosesTheBoxAndShowsTheNewName) {
    phone.gm().record().coin = 300;
    game::TopState::instance->Init();
    // The count is taken just before the rename and compared as a difference, so effects played
    // earlier do not matter.
    const int64_t purchases = phone.EffectCount(4);
    RenameUnderTheOverlay("새이름");
    EXPECT_EQ(phone.EffectCount(4), purchases + 1) << "the payment's sound";
    EXPECT_FALSE(option().isInputBoxShown());
    EXPECT_EQ(game::TopState::instance->nicknameTxt->text, "새이름");
    EXPECT_EQ(phone.dialog().messageTxt->text, "이름이 변경되었습니다");
    // A rename costs 200 gold bars: 300 held, 100 left.
    EXPECT_EQ(phone.gm().record().coin, 100);
}

TEST_F(OptionRenameTest, ATakenNameKeepsTheBoxOpenAndSaysSo) {
    // option() goes through a single static instance, so the phones run one after the other: the
    // first is shut, the second registers the name and is shut, then the first boots again on its
    // own account.
    phone.Shut();
    Phone& other = NewPhone("phone-b");
    CreateAccount(other, "남의이름");
    other.Shut();
    ASSERT_TRUE(phone.Boot(cloud.base()));
    phone.gm().record().coin = 300;
    const int64_t purchases = phone.EffectCount(4);
    RenameUnderTheOverlay("남의이름");
    EXPECT_EQ(phone.EffectCount(4), purchases);
    EXPECT_TRUE(option().isInputBoxShown());
    EXPECT_EQ(option().inputTitleTxt->text, "이미 존재하는 이름입니다");
    // The nickname in the record changes only with the cloud's consent, so a refused name leaves
    // the old one.
    EXPECT_EQ(phone.gm().record().nickname, "창고지기");
}

TEST_F(OptionRenameTest, TooFewGoldBarsAreRefusedBeforeAnyRequest) {
    // One short of the price of 200, the closest value that has to be refused.
    phone.gm().record().coin = 199;
    Rename("새이름");
    EXPECT_EQ(phone.dialog().messageTxt->text, "금괴가 부족합니다");
    EXPECT_TRUE(option().isInputBoxShown());
    EXPECT_EQ(phone.gm().record().nickname, "창고지기");
}

TEST_F(OptionRenameTest, TheDeviceMoveAsksFirstThenEndsWithTheQuitDialog) {
    option().Btn_MoveDevice();
    EXPECT_EQ(phone.dialog().messageTxt->text, "정말 기기 이동을 하시겠습니까?\n(데이터 이동)");
    EXPECT_TRUE(phone.dialog().isCancelShown());
    // Stands for pressing the dialog's confirm button; the move is not started before it.
    phone.dialog().btn();
    EXPECT_TRUE(game::Loading::instance->isLoadingShown());
    EXPECT_FLOAT_EQ(game::Loading::instance->loading->color.a, 0.31f);
    // Scene time, not wall time: Settle has to carry the scene through the whole wait of five
    // seconds before the closing dialog appears.
    const double asked = phone.scene().time();
    phone.Settle();
    EXPECT_GE(phone.scene().time() - asked, 5.0);
    EXPECT_FALSE(game::Loading::instance->isLoadingShown());
    EXPECT_EQ(phone.dialog().messageTxt->text,
              "게임을 종료하겠습니다\n이동할 기기로 접속해 주세요");
    phone.Shut();
    // One account was created in this test, so the first user in the cloud is this phone's.
    EXPECT_EQ(cloud.AdminGet("user").begin()->at("userInfo").at("isChangingDevice"), true);
}

TEST_F(OptionRenameTest, SaveAndQuitUploadsTheWholeRecordBeforeTheGameEnds) {
    phone.gm().record().gold = 4321;
    phone.gm().record().coin = 55;
    // The path is taken while the phone is still running, because it is needed after Shut.
    const std::string path = phone.UserPath() + "/playerDT";
    option().Btn_Quit();
    phone.dialog().btn();
    // Just past the five seconds that saving waits before the game asks to quit.
    phone.scene().RunFor(5.1f);
    EXPECT_TRUE(phone.scene().quitRequested());
    phone.Shut();
    const auto record = cloud.AdminGet(path);
    EXPECT_EQ(record["gold"], 4321);
    EXPECT_EQ(record["coin"], 55);
}

TEST_F(OptionRenameTest, CancellingTheQuitUploadsNothing) {
    phone.gm().record().gold = 4321;
    const std::string path = phone.UserPath() + "/playerDT/gold";
    option().Btn_Quit();
    phone.dialog().Btn_CancelBtn();
    phone.Shut();
    // 10000 is the gold the cloud already held for the new account; the local 4321 reaches it
    // neither through the cancelled dialog nor through Shut.
    EXPECT_EQ(cloud.AdminGet(path), 10000);
}

}  // namespace
}  // namespace test
