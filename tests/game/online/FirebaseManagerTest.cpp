// FirebaseManager against a real cloud once the game runs: the server switch, renaming, the
// leaderboard gate and the shapes of single writes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/store/Prefs.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/OnlineWorld.h"

namespace {

using test::OnlineTest;
using test::Phone;

// Every test starts with a signed-in phone whose game is running. Flush() waits for the phone's
// own writes to arrive; Until() waits for a change made in the cloud to reach the phone.
class Online : public OnlineTest {
  protected:
    void SetUp() override {
        CreateAccount(phone, "창고지기");
        path = phone.UserPath();
    }
    // Frames of no game time until `done`, for a bounded real time.
    bool Until(const std::function<bool()>& done) {
        // A steady clock keeps the 20 second limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The pause gives the network real time, and the zero-length tick delivers what
            // arrived without moving game timers on.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            phone.scene().Tick(0);
        }
        return true;
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void Flush() { ASSERT_TRUE(game::FlushOnline(phone.scene(), test::kAnswerSeconds)); }

    Phone& phone = NewPhone("phone-a");
    std::string path;
};

TEST_F(Online, SwitchingTheServerOffEndsTheGameAtTheNextCheck) {
    ASSERT_TRUE(phone.gm().CheckServerOnoff());
    cloud.AdminPut("server/onoff", false);
    // The phone is not asked to reload anything: the new value arrives by itself, and
    // CheckServerOnoff() then answers at once.
    ASSERT_TRUE(Until([&] { return !phone.gm().server.onoff; }));
    EXPECT_FALSE(phone.gm().CheckServerOnoff());
    EXPECT_EQ(phone.dialog().messageTxt->text, "점검 중입니다\n게임을 종료합니다");
    EXPECT_EQ(phone.dialog().buttonTxt->text, "종료");
    phone.dialog().btn();
    EXPECT_TRUE(phone.scene().quitRequested());

    // The flag has to be seen as on again first; otherwise it would still be off from before and
    // the next wait would pass without proving anything.
    cloud.AdminPut("server/onoff", true);
    ASSERT_TRUE(Until([&] { return phone.gm().server.onoff; }));
    // A value that is not a switch reads as off.
    cloud.AdminPut("server/onoff", "on");
    EXPECT_TRUE(Until([&] { return !phone.gm().server.onoff; }));
}

// A burst of refused writes is told once, and not over a dialog already up: that one keeps its
// own handlers, and the refusal follows it. The next return to the hideout uploads the record.
TEST_F(Online, RefusedWritesAreToldOnceAfterTheDialogAlreadyUp) {
    // Faults are chosen at boot, so the phone has to be restarted to get one. With status 429 the
    // matching requests are answered with a refusal instead of a dropped connection.
    phone.Shut();
    ASSERT_TRUE(phone.Boot(cloud.base(), test::FailAny("/playerDT/coin"), 429));
    // Cleared so that finding it true after the flush can only be the effect of the refused
    // writes.
    phone.gm().isAutoSave = false;
    bool confirmed = false;
    phone.dialog().Setting("먼저 뜬 안내", "확인", false);
    // Stands for the handler of whatever screen opened the first dialog; it must still run
    // although a refusal arrived in the meantime.
    game::Message::onBtn.push_back([&] { confirmed = true; });
    phone.online().SetCoin();
    phone.online().SetCoin();
    Flush();
    EXPECT_EQ(phone.dialog().messageTxt->text, "먼저 뜬 안내");
    EXPECT_TRUE(phone.gm().isAutoSave);
    phone.dialog().btn();
    EXPECT_TRUE(confirmed);
    // Closing the first dialog brings up the one that was waiting behind it.
    ASSERT_TRUE(phone.dialog().isShown());
    EXPECT_EQ(phone.dialog().messageTxt->text, "연결 실패");
    EXPECT_EQ(phone.dialog().buttonTxt->text, "확인");
    phone.dialog().btn();
    EXPECT_FALSE(phone.dialog().isShown()) << "told once for the burst";
}

TEST_F(Online, ARenameCostsTwoHundredGoldBarsAndMovesTheNameAndItsEntries) {
    game::PlayerDT& record = phone.gm().record();
    phone.online().SetSandbagRank(50);
    phone.online().SetHighSandbagRank(70);
    // The name occurs twice here, and the rename is expected to replace only the first occurrence,
    // in the middle field.
    phone.gm().SaveGoldRankKey("누구_창고지기_창고지기");
    Flush();

    // One short of the price of 200. Below, 300 leaves 100 after the rename.
    record.coin = 199;
    std::optional<game::FirebaseManager::EnumRename> outcome;
    auto onDone = [&](game::FirebaseManager::EnumRename r) { outcome = r; };
    EXPECT_FALSE(phone.online().TryRename("새이름", onDone));
    EXPECT_EQ(phone.dialog().messageTxt->text, "금괴가 부족합니다");
    EXPECT_FALSE(phone.online().IsBusy()) << "refused before any request";

    record.coin = 300;
    EXPECT_FALSE(phone.online().TryRename("새 이름", onDone));
    EXPECT_EQ(phone.dialog().messageTxt->text, "특수문자는 사용할 수 없습니다");

    // True only means that the rename has begun; the outcome comes through the callback while
    // Settle() runs.
    ASSERT_TRUE(phone.online().TryRename("새이름", onDone));
    ASSERT_TRUE(phone.Settle());
    ASSERT_EQ(outcome, game::FirebaseManager::EnumRename::DONE);
    EXPECT_EQ(phone.dialog().messageTxt->text, "이름이 변경되었습니다");
    EXPECT_EQ(record.nickname, "새이름");
    EXPECT_EQ(record.coin, 100);
    EXPECT_EQ(phone.scene().prefs().GetInt("coin", 0), 100);
    EXPECT_EQ(phone.scene().prefs().GetString("nickname", ""), "새이름");
    EXPECT_EQ(phone.gm().LoadGoldRankKey(), "누구_새이름_창고지기");
    const std::string uid = phone.online().uid();
    phone.Shut();

    EXPECT_TRUE(cloud.AdminGet("list/nickname/창고지기").is_null());
    EXPECT_EQ(cloud.AdminGet("list/nickname/새이름"), uid);
    EXPECT_TRUE(cloud.AdminGet("list/rank/gold/창고지기").is_null());
    EXPECT_EQ(cloud.AdminGet("list/rank/gold/새이름"), 10000);
    EXPECT_TRUE(cloud.AdminGet("list/rank/sandbag/창고지기").is_null());
    // The 50 on the old entry is not carried over; the new entry is written from the account's own
    // value.
    EXPECT_EQ(cloud.AdminGet("list/rank/sandbag/새이름"), 0)
        << "the account's best since the last reward";
    EXPECT_EQ(cloud.AdminGet("list/rank/highSandbag/창고지기"), 70) << "left as it was";
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/nickname"), "새이름");
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/coin"), 100);
}

TEST_F(Online, ARenameWithoutTheCloudEndsTheGame) {
    phone.gm().record().coin = 300;
    cloud.Stop();
    // With no connection the call gives up at once, so an empty callback is enough, and the gold
    // bars stay untouched.
    EXPECT_FALSE(phone.online().TryRename("새이름", {}));
    EXPECT_EQ(phone.dialog().messageTxt->text, "failed : internet");
    EXPECT_EQ(phone.dialog().buttonTxt->text, "확인");
    phone.dialog().btn();
    EXPECT_TRUE(phone.scene().quitRequested());
    EXPECT_EQ(phone.gm().record().coin, 300);
}

TEST_F(Online, ARenameToATakenNameCostsNothing) {
    phone.Shut();
    Phone& other = NewPhone("phone-b");
    CreateAccount(other, "남의이름");
    other.Shut();
    ASSERT_TRUE(phone.Boot(cloud.base()));
    phone.gm().record().coin = 300;
    std::optional<game::FirebaseManager::EnumRename> outcome;
    ASSERT_TRUE(phone.online().TryRename("남의이름", [&](auto r) { outcome = r; }));
    ASSERT_TRUE(phone.Settle());
    EXPECT_EQ(outcome, game::FirebaseManager::EnumRename::TAKEN);
    // The price is taken only once the name is known to be free.
    EXPECT_EQ(phone.gm().record().coin, 300);
    EXPECT_EQ(phone.gm().record().nickname, "창고지기");
}

TEST_F(Online, ALimitedPlayerStaysOffTheGoldBoardButNotTheSandbagOnes) {
    cloud.AdminPut(path + "/userInfo/rankLimit", true);
    // Writing null deletes the node, so an entry found at the end would have been put there by the
    // phone. The limit itself is read from userInfo at the next boot.
    cloud.AdminPut("list/rank/gold/창고지기", nullptr);
    phone.Shut();
    ASSERT_TRUE(phone.Boot(cloud.base()));
    ASSERT_TRUE(phone.online().userInfo.rankLimit);
    phone.online().SetGoldRank();
    phone.online().SetSandbagRank();
    phone.online().SetSandbagRank(123);
    phone.online().SetHighSandbagRank(456);
    Flush();
    EXPECT_TRUE(cloud.AdminGet("list/rank/gold/창고지기").is_null());
    EXPECT_EQ(cloud.AdminGet("list/rank/sandbag/창고지기"), 123);
    EXPECT_EQ(cloud.AdminGet("list/rank/highSandbag/창고지기"), 456);
}

TEST_F(Online, SingleWritesTouchOnlyTheirPartOfTheRecord) {
    game::PlayerDT& record = phone.gm().record();
    record.armedCustom[2] = "1234567890";
    phone.online().SetArmedCustom(2);
    record.treasureList[1] = 5;
    phone.online().SetTreasureList();
    // The cloud stores no empty lists, so on loading the missing node has to be filled in again,
    // here with the starting weapon.
    record.weaponList.clear();
    phone.online().SetWeaponList();
    Flush();
    const auto stored = cloud.AdminGet(path + "/playerDT");
    EXPECT_EQ(stored["armedCustom"], (nlohmann::json{"0000000000", "0000000000", "1234567890"}));
    ASSERT_TRUE(stored["treasureList"].is_array())
        << "a list written as an index map reads back as a list";
    EXPECT_EQ(stored["treasureList"][1], 5);
    EXPECT_FALSE(stored.contains("weaponList")) << "an empty list leaves no node";

    // Loads into the same record object, which is why the reference taken above shows the loaded
    // values.
    phone.online().LoadPlayerDT();
    ASSERT_TRUE(phone.Settle());
    ASSERT_TRUE(phone.online().isSuccess);
    EXPECT_EQ(record.weaponList, std::vector<std::string>{game::PlayerDT::kStartWeapon});
    EXPECT_EQ(record.armedCustom[2], "1234567890");
    EXPECT_EQ(record.treasureList[1], 5);
}

TEST_F(Online, TheTrainingRoomSaveWritesTheGoldEveryFiveMinutes) {
    phone.gm().StartRoutine(phone.gm().AutoSave(300));
    phone.gm().record().gold = 999;
    // One second short of the interval, so the cloud must still hold the starting 10000; two more
    // seconds reach 301 and the save has run.
    phone.scene().RunFor(299);
    // Needed even though no write is expected: a premature one would have arrived by now and be
    // noticed.
    Flush();
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/gold"), 10000);
    phone.scene().RunFor(2);
    Flush();
    EXPECT_EQ(cloud.AdminGet(path + "/playerDT/gold"), 999);
}

TEST_F(Online, LeaderboardsReadAscendingByValue) {
    cloud.AdminPut("list/rank/gold", {{"다", 30}, {"가", 10}, {"나", 20}, {"창고지기", 10000}});
    phone.online().LoadGoldRank();
    ASSERT_TRUE(phone.Settle());
    ASSERT_TRUE(phone.online().isSuccess);
    // Names and scores come as two parallel strings, matched by position. An underscore can
    // separate them because nicknames may not contain one.
    EXPECT_EQ(phone.online().stringB1, "가_나_다_창고지기");
    EXPECT_EQ(phone.online().stringB2, "10_20_30_10000");
}

}  // namespace
