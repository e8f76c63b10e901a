// The sign-in chain against a real cloud: a new player, the same phone again, a reinstall, and
// every failure the chain can meet.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/OnlineWorld.h"
#include "game/ui/Loading.h"

namespace {

using test::FailAny;
using test::FailGet;
using test::OnlineTest;
using test::Phone;

using SignIn = OnlineTest;

// Follows one account from the empty phone to the cloud: first the name box and its refusals, then
// the phone's state after the accepted name, and after Shut the records the creation left in the
// cloud.
TEST_F(SignIn, ANewPlayerNamesTheCharacterAndTheAccountIsMade) {
    Phone& phone = NewPhone("phone-a");
    ASSERT_TRUE(phone.Boot(cloud.base()));
    EXPECT_FALSE(phone.started());
    EXPECT_TRUE(phone.cover().isCreateCharacterBoxShown());
    EXPECT_EQ(phone.cover().prompt(), "당신의 이름은?");

    struct Refusal {
        std::string name, text;
    };
    // Each name breaks one rule: one syllable is too few, nine are too many, and Latin letters
    // count as special characters.
    for (const Refusal& r : std::vector<Refusal>{{"가", "이름이 너무 짧습니다"},
                                                 {"가나다라마바사아자", "이름이 너무 깁니다"},
                                                 {"changgo", "특수문자는 사용할 수 없습니다"}}) {
        phone.SubmitName(r.name);
        EXPECT_TRUE(phone.dialog().isShown()) << r.name;
        EXPECT_EQ(phone.dialog().messageTxt->text, r.text);
        EXPECT_EQ(phone.dialog().buttonTxt->text, "확인");
        phone.dialog().btn();
        EXPECT_FALSE(phone.started());
        EXPECT_TRUE(cloud.AdminGet("list/nickname/" + r.name).is_null())
            << "a refused name is never looked up";
    }

    // Planted before the start so that the daily reset has something to clear; a count that was
    // already 0 would prove nothing.
    phone.scene().prefs().SetInt("skillResetNum", 3);
    phone.SubmitName("창고지기");
    ASSERT_TRUE(phone.started());
    EXPECT_FALSE(phone.scene().quitRequested());
    const std::string uid = phone.online().uid();
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(phone.gm().record().nickname, "창고지기");
    EXPECT_EQ(phone.scene().prefs().GetString("nickname", ""), "창고지기");
    // A new account counts as a new day: the daily reset ran on this first start.
    EXPECT_TRUE(phone.online().isDaily);
    // The default of -1 tells a counter that was reset to 0 from a key that is missing.
    EXPECT_EQ(phone.scene().prefs().GetInt("skillResetNum", -1), 0);
    phone.Shut();

    EXPECT_EQ(cloud.AdminGet("list/nickname/창고지기"), uid);
    EXPECT_EQ(cloud.AdminGet("list/rank/gold/창고지기"), 10000);
    const auto user = cloud.AdminGet("user/" + uid);
    EXPECT_EQ(user["playerDT"]["nickname"], "창고지기");
    EXPECT_EQ(user["playerDT"]["gold"], 10000);
    EXPECT_EQ(user["userInfo"]["deviceID"], "phone-a");
    EXPECT_EQ(user["userInfo"]["isChangingDevice"], false);
    EXPECT_EQ(user["userInfo"]["sandbagCount"], 3);
    ASSERT_TRUE(user["userInfo"]["dailyTime"].is_string());
    EXPECT_NE(user["userInfo"]["dailyTime"], "");
    // Creation counts as the day's upload, so both stamps carry the same time.
    EXPECT_EQ(user["userInfo"]["saveTime"], user["userInfo"]["dailyTime"]);
}

// The name list in the cloud is shared by all accounts, so the second phone's first try meets the
// entry the first phone made. The refusal appears as the box's prompt and not as a dialog, so
// another name can be sent at once.
TEST_F(SignIn, ATakenNameKeepsTheBoxOpenForAnotherTry) {
    Phone& first = NewPhone("phone-a");
    CreateAccount(first, "창고지기");
    first.Shut();

    Phone& second = NewPhone("phone-b");
    ASSERT_TRUE(second.Boot(cloud.base()));
    second.SubmitName("창고지기");
    EXPECT_FALSE(second.started());
    EXPECT_TRUE(second.cover().isCreateCharacterBoxShown());
    EXPECT_EQ(second.cover().prompt(), "이미 존재하는 이름입니다");
    EXPECT_FALSE(second.dialog().isShown());
    second.SubmitName("창고지기2");
    EXPECT_TRUE(second.started());
    const std::string uid = second.online().uid();
    second.Shut();
    EXPECT_EQ(cloud.AdminGet("list/nickname/창고지기2"), uid);
    // The refused try must not have replaced the owner in the list.
    EXPECT_NE(cloud.AdminGet("list/nickname/창고지기"), uid);
}

// A new character's records were refused (its name was registered already): the player is told, and
// at the next start the name, being this account's own, is taken again rather than refused as
// somebody else's.
TEST_F(SignIn, ANameLeftByAnUnfinishedAccountCreationIsTakenAgain) {
    Phone& phone = NewPhone("phone-a");
    // Writes below /user/ are answered with 503 while the write to the name list goes through.
    // That leaves the half-made account this test needs: a registered name that points to a uid
    // without any record.
    ASSERT_TRUE(phone.Boot(
        cloud.base(),
        [](const engine::HttpRequest& r) {
            return r.method == "PUT" && r.url.find("/user/") != std::string::npos;
        },
        503));
    phone.SubmitName("창고지기");
    ASSERT_TRUE(phone.started());
    EXPECT_EQ(phone.dialog().messageTxt->text, "연결 실패");
    const std::string uid = phone.online().uid();
    phone.Shut();
    // These two are asserted, not merely expected, because the second boot tests nothing unless
    // the name is listed and the user record is absent.
    ASSERT_TRUE(cloud.AdminGet("user/" + uid).is_null());
    ASSERT_EQ(cloud.AdminGet("list/nickname/창고지기"), uid);

    ASSERT_TRUE(phone.Boot(cloud.base()));
    // The phone kept its own record from the first start, so a question about it may come before
    // the name box. Its main button leads on to naming a new character.
    if (phone.dialog().isShown()) phone.dialog().btn();  // the phone's character is named anew
    ASSERT_TRUE(phone.cover().isCreateCharacterBoxShown());
    phone.SubmitName("창고지기");
    EXPECT_TRUE(phone.started()) << phone.cover().prompt();
    phone.Shut();
    // The list entry still holds the same uid, and this time the user record exists beside it.
    EXPECT_EQ(cloud.AdminGet("list/nickname/창고지기"), uid);
    EXPECT_EQ(cloud.AdminGet("user/" + uid + "/userInfo/deviceID"), "phone-a");
    EXPECT_EQ(cloud.AdminGet("user/" + uid + "/playerDT/nickname"), "창고지기");
}

// The phone has a usable record and the day has not changed, so the boot has no question to ask
// and nothing to write. Comparing the whole account before and after catches a stray write to any
// of its fields.
TEST_F(SignIn, TheSamePhoneOnTheSameDayStartsFromItsOwnRecord) {
    Phone& phone = NewPhone("phone-a");
    CreateAccount(phone, "창고지기");
    phone.gm().record().gold = 777;
    phone.gm().SaveGold();
    const std::string path = phone.UserPath();
    phone.Shut();
    const auto before = cloud.AdminGet(path);

    ASSERT_TRUE(phone.Boot(cloud.base()));
    EXPECT_TRUE(phone.started());
    EXPECT_FALSE(phone.dialog().isShown());
    EXPECT_FALSE(phone.online().isDaily);
    EXPECT_EQ(phone.gm().record().gold, 777);
    phone.Shut();
    // Nothing was restored, counted or uploaded: the day's upload was done at creation.
    EXPECT_EQ(cloud.AdminGet(path), before);
}

// A reinstall on the same phone takes the record from the server, once the player chose the copy
// offered, and counts the restore; the eighth restore of a day (over the limit of 7) marks the day
// in reloadTime.
TEST_F(SignIn, AReinstallRestoresTheRecordAndCountsTheRestore) {
    // countBefore is the reloadCount the cloud holds before the boot. The restore adds one and the
    // sum is held against the limit: 6 becomes 7, which is still within it, while 7 becomes 8 and
    // marks the day.
    struct Case {
        int32_t countBefore;
        bool marksReloadTime;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {6, false}, {7, true}}) {
        SCOPED_TRACE(c.countBefore);
        // The cases share one cloud, where a nickname can be taken once, so each gets its own
        // phone and its own name.
        Phone& phone = NewPhone("phone-" + std::to_string(c.countBefore));
        CreateAccount(phone, "복구" + std::to_string(c.countBefore));
        phone.gm().record().gold = 555;
        // The gold must be uploaded here: after Reinstall the cloud's copy is the one place the
        // 555 can come from.
        phone.online().SavePlayerDT();
        const std::string path = phone.UserPath();
        phone.Shut();
        phone.Reinstall();
        // Set directly in the cloud, which spares playing through up to seven restores. It has to
        // come after the account exists and before the boot that reads it.
        cloud.AdminPut(path + "/userInfo/reloadCount", c.countBefore);

        ASSERT_TRUE(phone.Boot(cloud.base()));
        // Taken from the server time this boot fetched, so it can match the reloadTime string
        // exactly; a clock read separately could differ by a second.
        const std::string now = game::FirebaseManager::ConvertTime(phone.online().time);
        ASSERT_EQ(phone.dialog().buttonTxt->text, "불러오기");
        phone.dialog().btn();
        EXPECT_TRUE(phone.started());
        EXPECT_EQ(phone.gm().record().gold, 555);
        EXPECT_EQ(phone.scene().prefs().GetLong("gold", 0), 555);
        EXPECT_EQ(phone.scene().prefs().GetInt("tutorial", 0), 11);
        phone.Shut();
        const auto info = cloud.AdminGet(path + "/userInfo");
        EXPECT_EQ(info["reloadCount"], c.countBefore + 1);
        // Within the limit reloadTime stays an empty string.
        EXPECT_EQ(info["reloadTime"], c.marksReloadTime ? now : "");
    }
}

// The status record is checked before any name is asked for. A missing or mistyped switch counts
// as off, so a damaged record keeps players out instead of letting them in.
TEST_F(SignIn, MaintenanceAndOldBuildsAreRefusedAndMalformedStatusReadsAsOff) {
    struct Case {
        std::string label;
        nlohmann::json server;
        std::string text, button;
    };
    // This build passes at version 43 and is sent to update at 44. When the switch is off as well,
    // the update message wins. The string "44" is not read as a version: that row ends in the
    // maintenance message and not in the update one.
    const std::vector<Case> cases = {
        {"off", {{"onoff", false}, {"version", 0}}, "점검 중입니다", "종료"},
        {"old build",
         {{"onoff", true}, {"version", 44}},
         "새로운 업데이트가 나왔습니다",
         "업데이트"},
        {"off and old build",
         {{"onoff", false}, {"version", 44}},
         "새로운 업데이트가 나왔습니다",
         "업데이트"},
        {"this build", {{"onoff", true}, {"version", 43}}, "", ""},
        {"not a record", "garbage", "점검 중입니다", "종료"},
        {"wrong types", {{"onoff", "yes"}, {"version", "44"}}, "점검 중입니다", "종료"},
        {"no switch", {{"version", 1}}, "점검 중입니다", "종료"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        cloud.AdminPut("server", c.server);
        // The row's index comes from its address, so c has to stay a reference into cases; a copy
        // would give a meaningless number.
        Phone& phone = NewPhone("phone-" + std::to_string(&c - cases.data()));
        ASSERT_TRUE(phone.Boot(cloud.base()));
        // An empty text marks the row that is let through to the name box.
        if (c.text.empty()) {
            EXPECT_FALSE(phone.dialog().isShown());
            EXPECT_TRUE(phone.cover().isCreateCharacterBoxShown());
            phone.Shut();
            continue;
        }
        EXPECT_FALSE(phone.cover().isCreateCharacterBoxShown());
        EXPECT_EQ(phone.dialog().messageTxt->text, c.text);
        EXPECT_EQ(phone.dialog().buttonTxt->text, c.button);
        EXPECT_FALSE(phone.dialog().isCancelShown());
        phone.dialog().btn();
        // The two refusals end differently: the update button opens a page and leaves the program
        // running, while the maintenance button quits and opens nothing.
        const bool isUpdate = c.button == "업데이트";
        EXPECT_EQ(phone.scene().quitRequested(), !isUpdate);
        auto* device = phone.scene().service<engine::Device>();
        EXPECT_EQ(device->lastOpenedUrl().empty(), !isUpdate);
        EXPECT_FALSE(phone.started());
        phone.Shut();
    }
}

// Where a step fails, its dialog is up, nothing after it ran and the account is as it was.
TEST_F(SignIn, EachFailedStepShowsItsDialogAndWritesNothing) {
    // The setup decides which way the chain takes. ACCOUNT boots the same phone again, REINSTALLED
    // wipes the phone so that the record has to be read from the cloud, and MOVE_PENDING asks for
    // a device move first so that the record is read as a transfer.
    enum class Setup { FRESH, ACCOUNT, REINSTALLED, MOVE_PENDING };
    struct Case {
        std::string label;
        Setup setup;
        test::FaultyBackend::Match fault;
        std::string text, button;
    };
    // The last two rows fail the same request, for playerDT.json. Their setups alone lead to
    // different messages, load 3 for the transfer and load 4 for the same phone.
    const std::vector<Case> cases = {
        {"time", Setup::ACCOUNT, FailAny("/time"), "failed : internet", "확인"},
        {"platform", Setup::ACCOUNT, FailAny("/idp/v1/"), "failed : login 1", "종료"},
        {"cloud sign-in", Setup::ACCOUNT, FailAny("signInWithIdp"), "failed : login 2", "종료"},
        {"server status", Setup::ACCOUNT, FailGet("/server.json"), "failed : load 1", "종료"},
        {"account record", Setup::ACCOUNT, FailGet("/userInfo.json"), "failed : load 2", "종료"},
        {"record, transfer", Setup::MOVE_PENDING, FailGet("/playerDT.json"), "failed : load 3",
         "종료"},
        {"record, same phone", Setup::REINSTALLED, FailGet("/playerDT.json"), "failed : load 4",
         "종료"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Phone& phone = NewPhone("phone-" + std::to_string(&c - cases.data()));
        // The account is made without the fault, which is passed only to the second boot, so the
        // failure meets a complete account.
        CreateAccount(phone, "실패" + std::to_string(&c - cases.data()));
        const std::string path = phone.UserPath();
        if (c.setup == Setup::MOVE_PENDING) {
            phone.online().MoveDevice();
            // The move has to reach the cloud before the phone shuts, or the next boot would find
            // no transfer pending.
            phone.Settle();
        }
        phone.Shut();
        if (c.setup == Setup::REINSTALLED) phone.Reinstall();
        // Taken after the setup, so the move's own writes are part of the state that must stay
        // unchanged.
        const auto before = cloud.AdminGet(path);

        ASSERT_TRUE(phone.Boot(cloud.base(), c.fault));
        EXPECT_FALSE(phone.started());
        EXPECT_EQ(phone.dialog().messageTxt->text, c.text);
        EXPECT_EQ(phone.dialog().buttonTxt->text, c.button);
        EXPECT_FALSE(phone.dialog().isCancelShown());
        // The failure alone does not end the program; pressing the dialog's button does.
        EXPECT_FALSE(phone.scene().quitRequested());
        phone.dialog().btn();
        EXPECT_TRUE(phone.scene().quitRequested());
        phone.Shut();
        EXPECT_EQ(cloud.AdminGet(path), before);
    }
}

// Unlike a failed step of the sign-in chain, a failed name check is not final: its button closes
// nothing but the dialog, and the player can try again from the box.
TEST_F(SignIn, AFailedNameCheckSaysSoAndLeavesTheBoxUp) {
    Phone& phone = NewPhone("phone-a");
    ASSERT_TRUE(phone.Boot(cloud.base(), FailGet("/list/nickname/")));
    phone.SubmitName("창고지기");
    EXPECT_EQ(phone.dialog().messageTxt->text, "failed : server");
    EXPECT_EQ(phone.dialog().buttonTxt->text, "확인");
    phone.dialog().btn();
    EXPECT_FALSE(phone.scene().quitRequested());
    EXPECT_FALSE(phone.started());
    EXPECT_TRUE(phone.cover().isCreateCharacterBoxShown());
    phone.Shut();
    // A list that could not be read must not pass for one without the name, so nothing was
    // registered.
    EXPECT_TRUE(cloud.AdminGet("list/nickname/창고지기").is_null());
}

// The name box opens with its sound; the name is checked under the dimmed loading overlay, which
// goes away whatever the answer.
TEST_F(SignIn, TheNameIsCheckedUnderTheLoadingOverlayWhateverTheAnswer) {
    // taken plants another owner for the name before the boot, and fault makes the lookup itself
    // fail. The name is free in the failed row too, so the failure alone keeps the game from
    // starting.
    struct Case {
        std::string label;
        bool taken;
        test::FaultyBackend::Match fault;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"free", false, {}, true},
        {"taken", true, {}, false},
        {"failed read", false, FailGet("/list/nickname/"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "이름" + std::to_string(&c - cases.data());
        if (c.taken) cloud.AdminPut("list/nickname/" + name, "someone-else");
        Phone& phone = NewPhone("phone-" + std::to_string(&c - cases.data()));
        ASSERT_TRUE(phone.Boot(cloud.base(), c.fault));
        ASSERT_TRUE(phone.cover().isCreateCharacterBoxShown());
        EXPECT_EQ(phone.EffectCount(1), 1) << "the name box opens with its sound";
        // The name is entered and sent by hand so that the overlay can be looked at while the
        // answer is still outstanding; Settle then lets it arrive.
        phone.cover().SetInput(name);
        phone.cover().btn();
        ASSERT_NE(game::Loading::instance, nullptr);
        EXPECT_TRUE(game::Loading::instance->isLoadingShown());
        EXPECT_FLOAT_EQ(game::Loading::instance->loading->color.a, 0.31f);
        phone.Settle();
        EXPECT_FALSE(game::Loading::instance->isLoadingShown());
        EXPECT_EQ(phone.started(), c.starts);
        phone.Shut();
    }
}

}  // namespace
