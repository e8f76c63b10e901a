// The mailbox against a real cloud: which mails each start offers, the account's place in the
// list, the claim, and the entries and failures that must pay nothing.

#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/PostSlot.h"
#include "game/ui/Loading.h"
#include "tests/game/menus/CommunityWorld.h"

namespace test {
namespace {

using nlohmann::json;

// The date of the cloud's clock (noon today, Korean time) moved by `days`, as a mail's expiry.
std::string Day(int days) {
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    game::DateTime day = game::DateTime::KoreaFromUnix(now).AddSeconds(int64_t{days} * 86400);
    // Cutting the time to midnight makes Day(0) the start of today, which has already passed at
    // noon, while Day(1) still lies ahead.
    day.hour = day.minute = day.second = 0;
    return day.ToTimeString();
}

// Mails writes the list into the cloud, a phone boots against it, and the tests compare the rows
// on show with the place stored for the account. A mail reads code_title_expiry.
class PostTest : public CommunityTest {
  protected:
    void Mails(const std::vector<std::string>& entries, bool onoff = true) {
        // Two empty entries come first, so the first mail sits at index 2. The account's place is
        // the index of the last entry seen: 2 after one mail, 4 after three.
        json name = json::array({"", ""});
        for (const auto& e : entries) name.push_back(e);
        cloud.AdminPut("list/postMail/postInfo", json{{"onoff", onoff}, {"name", name}});
    }
    static game::Post& post() { return *game::Post::instance; }
    // The rows of this run's fillings: what each says and pays.
    static std::vector<std::pair<std::string, std::string>> Rows() {
        // Each pair is the mail's title and then its reward in words, in the order shown.
        std::vector<std::pair<std::string, std::string>> rows;
        for (engine::Node* child : post().contents->children()) {
            const auto* slot = child->GetComponent<game::PostSlot>();
            rows.emplace_back(slot->explain->text, slot->name->text);
        }
        return rows;
    }
    bool Restart(Phone& phone) {
        // The cloud keeps running while the phone is shut, so the new start finds the place left
        // by the one before.
        phone.Shut();
        const bool booted = phone.Boot(cloud.base());
        SettleScreens(phone);
        return booted;
    }
    // Reads the value in the cloud, which can be ahead of the copy that the running phone holds.
    json PostIndex(Phone& phone) {
        return cloud.AdminGet(phone.UserPath() + "/userInfo/postIndex");
    }
};

TEST_F(PostTest, AMailIsOfferedOnceAndThePlaceMovesBeforeTheClaim) {
    Mails({"coin100_점검 보상_" + Day(1)});
    Phone& phone = Player("철수");
    EXPECT_TRUE(post().node().activeSelf());
    EXPECT_EQ(Rows(),
              (std::vector<std::pair<std::string, std::string>>{{"점검 보상", "금괴 x100"}}));
    EXPECT_EQ(PostIndex(phone), 2) << "moved when shown, not when claimed";
    EXPECT_EQ(phone.online().userInfo.postIndex, 0) << "the run keeps the value it started with";
    const int32_t coins = phone.gm().record().coin;
    post().Btn_GetPost();
    EXPECT_FALSE(post().node().activeSelf());
    EXPECT_EQ(phone.gm().record().coin, coins + 100);
    EXPECT_EQ(phone.scene().prefs().GetInt("coin", -1), coins + 100);

    // The stored place 2 is also the last index, so this start has nothing beyond it to offer.
    ASSERT_TRUE(Restart(phone));
    EXPECT_FALSE(post().node().activeSelf()) << "nothing new";
    EXPECT_EQ(phone.gm().record().coin, coins + 100);

    // The old mail stays at index 2 and the new ones take 3 and 4. In Etc010 the digit after Etc
    // picks the material Etc0, and the rest, 10, is the count.
    Mails({"coin100_점검 보상_" + Day(1), "coin10_하나_" + Day(2), "Etc010_둘_" + Day(3)});
    ASSERT_TRUE(Restart(phone));
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"하나", "금괴 x10"},
                                                                        {"둘", "횃불 x10"}}));
    EXPECT_EQ(PostIndex(phone), 4);
}

TEST_F(PostTest, OnlyMailsDatedAfterTodayAreOffered) {
    Mails({"coin10_어제_" + Day(-1), "coin50_오늘_" + Day(0), "coin100_내일_" + Day(1),
           "coin200_기한 없음", "coin300_날짜 아님_2025-2-30-0-0-0"});
    Phone& phone = Player("철수");
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"내일", "금괴 x100"}}));
    // Five mails fill the indexes 2 to 6. The place moves past the four that were not offered as
    // well, so they do not come up at a later start.
    EXPECT_EQ(PostIndex(phone), 6);
}

TEST_F(PostTest, AClosedMailboxOffersNothingAndKeepsThePlace) {
    Mails({"coin100_보상_" + Day(1)}, false);
    Phone& phone = Player("철수");
    EXPECT_FALSE(post().node().activeSelf());
    // The place must stay at 0 while the mailbox is closed, or the mail would count as seen and be
    // missed after the opening.
    EXPECT_EQ(PostIndex(phone), 0);
    Mails({"coin100_보상_" + Day(1)}, true);
    ASSERT_TRUE(Restart(phone));
    EXPECT_EQ(Rows().size(), 1u) << "offered once the mailbox opens";
}

TEST_F(PostTest, TheClaimPaysEachKnownCodeOnceWithinTheCaps) {
    // Seven entries give four rows. The empty one, the one without an underscore and the one with
    // only a date are dropped; an unknown code still gets a row with no reward text, and an empty
    // title is allowed.
    Mails({"coin50_금괴_" + Day(1), "Etc030_횃불_" + Day(1), "gem5_모르는 보상_" + Day(1), "",
           "밑줄 없음", "_" + Day(1), "Etc010__" + Day(1)});
    Phone& phone = Player("철수");
    EXPECT_EQ(
        Rows(),
        (std::vector<std::pair<std::string, std::string>>{
            {"금괴", "금괴 x50"}, {"횃불", "횃불 x30"}, {"모르는 보상", ""}, {"", "횃불 x10"}}));
    game::GameManager& gm = phone.gm();
    // SetEtc adds to the count, so the difference brings it to exactly 480. The two mails would
    // make it 480 + 30 + 10 = 520, and the cap must hold it at maxEtcCount.
    ASSERT_TRUE(gm.SetEtc("Etc0", 480 - gm.GetEtcCount("Etc0")));
    const int32_t coins = gm.record().coin;
    const int64_t clicks = phone.EffectCount(0), claims = phone.EffectCount(15);
    post().Btn_GetPost();
    EXPECT_EQ(gm.record().coin, coins + 50);
    EXPECT_EQ(gm.GetEtcCount("Etc0"), gm.maxEtcCount);
    EXPECT_EQ(phone.EffectCount(0), clicks + 1);
    EXPECT_EQ(phone.EffectCount(15), claims + 1);

    // The window is shown again by hand, because the claim closed it; a second claim must find
    // nothing left to pay.
    post().node().SetActive(true);
    post().Btn_GetPost();
    EXPECT_EQ(gm.record().coin, coins + 50) << "paid once";
    EXPECT_FALSE(post().GetPostReward("gem5"));
    EXPECT_EQ(game::Post::GetPostName("coin1000"), "금괴 x1000");
}

TEST_F(PostTest, AFailedReadClosesTheWindowAndOffersTheMailNextTime) {
    Mails({"coin100_보상_" + Day(1)});
    Phone& phone = NewPhone("device-a");
    // The phone is booted by hand here so that the failing read of the mail list can be passed in.
    ASSERT_TRUE(phone.Boot(cloud.base(), FailGet("/list/postMail/postInfo")));
    phone.SubmitName("철수");
    SettleScreens(phone);
    EXPECT_FALSE(post().node().activeSelf());
    EXPECT_FALSE(game::Loading::instance->isLoadingShown());
    // The place has not moved, which is why the next start, with a working read, offers the mail.
    EXPECT_EQ(PostIndex(phone), 0);
    ASSERT_TRUE(Restart(phone));
    EXPECT_EQ(Rows().size(), 1u);
}

}  // namespace
}  // namespace test
