// The chat: reading the export's lines, showing them safely, and sending against a real cloud
// with the cool-down, the length limit, the ban and rankLimit.

#include <gtest/gtest.h>

#include "cloud/http/HttpClient.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "tests/game/menus/CommunityWorld.h"
#include "tests/game/ui/UiFixture.h"

namespace test {
namespace {

using game::Chat;

// A line's tier is its first two characters when both are digits; otherwise the tier is 0 and the
// whole line is the text. The number is not limited here, so 99 passes through, and the text keeps
// its leading space. A carriage return before the line end is dropped, an empty line in the middle
// is kept, and a final line end adds no line.
TEST(ChatLines, TwoTierDigitsThenTheText) {
    struct Case {
        const char* body;
        std::vector<std::pair<int32_t, std::string>> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"05철수 : 안녕", {{5, "철수 : 안녕"}}},
        {"01a\r\n00b\n", {{1, "a"}, {0, "b"}}},
        {"06\n\n3x", {{6, ""}, {0, ""}, {0, "3x"}}},
        {"7", {{0, "7"}}},
        {"ab 안녕", {{0, "ab 안녕"}}},
        {"99 어느 티어", {{99, " 어느 티어"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int32_t, std::string>> read;
        for (const Chat::Line& line : Chat::ReadLines(c.body))
            read.emplace_back(line.tier, line.text);
        EXPECT_EQ(read, c.lines) << c.body;
    }
}

// Feeds ShowLines directly, so the display is checked without a cloud.
class ChatScreen : public game::UiFixture {
  protected:
    Chat& chat() { return *Chat::instance; }
    // One pair for each visible slot, in slot order: whether the badge is on, and the text.
    std::vector<std::pair<bool, std::string>> Shown() {
        std::vector<std::pair<bool, std::string>> shown;
        for (const game::ChatSlot* slot : chat().chatSlotList)
            if (slot->node().activeSelf())
                shown.emplace_back(slot->imgBox->activeSelf(), slot->chatTxt->text);
        return shown;
    }
};

TEST_F(ChatScreen, LinesFillTheFirstSlotsWithBadgesOnlyForRealTiers) {
    // Tiers 1 and 6 get a badge; 0, 7 and the line without digits do not. The "<" is shown as its
    // full-width form (U+FF1C), so the text cannot act as a rich-text tag.
    chat().ShowLines(Chat::ReadLines("01a\n00b\n07c\n06<size=300>d\nx"));
    EXPECT_EQ(Shown(), (std::vector<std::pair<bool, std::string>>{{true, "a"},
                                                                  {false, "b"},
                                                                  {false, "c"},
                                                                  {true,
                                                                   "\xEF\xBC\x9C"
                                                                   "size=300>d"},
                                                                  {false, "x"}}));
    EXPECT_EQ(chat().chatSlotList[3]->tierImg->sprite(), "Sprite/RankTier/LobbyTier6");
    EXPECT_EQ(chat().chatSlotList.size(), 20u);
    chat().ShowLines(Chat::ReadLines(""));
    EXPECT_TRUE(Shown().empty());
    std::string many;
    for (int i = 0; i < 30; ++i) many += "03line " + std::to_string(i) + "\n";
    chat().ShowLines(Chat::ReadLines(many));
    EXPECT_EQ(Shown().size(), 20u);
    EXPECT_EQ(Shown()[19].second, "line 19");
}

TEST_F(ChatScreen, TheSizeButtonStepsThroughThreeShapes) {
    chat().EnableWidget();
    EXPECT_EQ(chat().sizeIndex, 2);
    EXPECT_TRUE(chat().sendBox->activeSelf());
    // The chat opens at shape 2, so the first press wraps to 0. Shapes 1 and 2 share a height and
    // differ in the send box, which only shape 2 has.
    const std::pair<int32_t, bool> steps[] = {{0, false}, {1, false}, {2, true}};
    for (auto [index, send] : steps) {
        chat().Btn_EnableSizeBox();
        EXPECT_EQ(chat().sizeIndex, index);
        EXPECT_EQ(chat().sendBox->activeSelf(), send);
        auto size = chat().chatBox->GetComponent<engine::ui::RectTransform>()->size();
        EXPECT_FLOAT_EQ(size.y, index == 0 ? chat().chatSize1.y : chat().chatSize2.y);
    }
}

class ChatTest : public CommunityTest {
  protected:
    static Chat& chat() { return *Chat::instance; }
    // Types and presses but lets no time pass; the caller runs the phone afterwards for the line
    // to come back.
    void Say(const std::string& text) {
        chat().chatInput->SetText(text);
        chat().Btn_SendChat();
    }
    // The cloud's export as a reader gets it.
    std::string Export() { return cloud.client().Get("/chat/export?format=tsv&range=B:B").body; }
    // Looks for the text anywhere in a visible slot, so callers may leave out the writer's name.
    bool Shows(Phone& phone, const std::string& text, double seconds = 2) {
        return RunRealTime(
            phone,
            [&] {
                for (const game::ChatSlot* slot : chat().chatSlotList)
                    if (slot->node().activeSelf() &&
                        slot->chatTxt->text.find(text) != std::string::npos)
                        return true;
                return false;
            },
            seconds);
    }
    // Lets the cool-down pass in game time.
    static void CoolDown(Phone& phone) { phone.scene().RunFor(3.1); }
};

TEST_F(ChatTest, ALineSentComesBackWithTheWritersTierAndItsTagsAsTyped) {
    Phone& phone = Player("철수");
    chat().EnableWidget();
    // A condition that is never true turns this into a plain wait of 0.3 s.
    RunRealTime(
        phone, [] { return false; }, 0.3);
    EXPECT_FALSE(chat().chatSlotList[0]->node().activeSelf()) << "an empty export shows no line";
    // Opening the leaderboard is what gives the game its tier; the line sent later carries it as
    // "01".
    OpenRank(phone);
    ASSERT_EQ(phone.gm().lobbyGoldRankTier, 1);
    rank().Btn_Cancel();
    Say("<color=#ff0000>안녕</color>");
    EXPECT_EQ(chat().chatInput->text(), "");
    ASSERT_TRUE(Shows(phone, "안녕", 1));
    const game::ChatSlot& slot = *chat().chatSlotList[0];
    // The literal is split because the "c" of "color" is a hex digit and would be read as part of
    // the \x9C escape.
    EXPECT_EQ(slot.chatTxt->text,
              "철수 : \xEF\xBC\x9C"
              "color=#ff0000>안녕\xEF\xBC\x9C/color>");
    EXPECT_TRUE(slot.imgBox->activeSelf());
    EXPECT_EQ(slot.tierImg->sprite(), "Sprite/RankTier/LobbyTier1");
    EXPECT_EQ(Export().substr(0, 2), "01");
}

TEST_F(ChatTest, WithoutARankThisRunTheTierIsZeroZeroAndNoBadgeShows) {
    Phone& phone = Player("철수");
    chat().EnableWidget();
    Say("처음");
    ASSERT_TRUE(Shows(phone, "처음"));
    EXPECT_FALSE(chat().chatSlotList[0]->imgBox->activeSelf());
    // The same player as in the test above, but the leaderboard was not opened, so the line starts
    // with 00.
    EXPECT_EQ(Export(), "00철수 : 처음");
}

TEST_F(ChatTest, LengthAndCoolDownRefuseWithTheirDialogs) {
    Phone& phone = Player("철수");
    chat().EnableWidget();
    // Fourteen syllables twice and two more make 30. Each takes three bytes in UTF-8, so the limit
    // is shown to count characters, not the 90 bytes.
    const std::string thirty = "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나";
    Say(thirty + "!");
    EXPECT_EQ(Dialog(), "메세지가 너무 길어요");
    EXPECT_EQ(chat().chatInput->text(), thirty + "!") << "kept to be shortened";
    game::Message::instance->btn();
    // Goes out at once, so the refused line before it did not start the cool-down.
    Say(thirty);
    ASSERT_TRUE(Shows(phone, thirty));
    Say("또");
    EXPECT_EQ(Dialog(), "잠시 후 보낼 수 있습니다");
    game::Message::instance->btn();
    CoolDown(phone);
    Say("또");
    EXPECT_EQ(Dialog(), "");
    ASSERT_TRUE(Shows(phone, "철수 : 또"));
    // Waits first, so that the silence below is due to the empty text and not mixed up with the
    // cool-down's dialog.
    CoolDown(phone);
    Say("");
    EXPECT_EQ(Dialog(), "") << "an empty line is not sent and says nothing";
}

TEST_F(ChatTest, ABanHoldsThroughItsLastDayAndSaysUntilWhen) {
    Phone& phone = Player("철수");
    // Taken from the phone's online time, so the test does not depend on the machine's own date.
    const game::DateTime today = phone.online().time;
    const std::string user = phone.UserPath();
    // Shuts the phone before changing the account in the cloud and boots it again, so the new
    // limit is read at login. The offset is in whole days of 86,400 s, and -1 gives the same time
    // yesterday.
    const auto Ban = [&](int days) {
        phone.Shut();
        cloud.AdminPut(user + "/userInfo/loginLimitTime",
                       today.AddSeconds(int64_t{days} * 86400).ToTimeString());
        ASSERT_TRUE(phone.Boot(cloud.base()));
        SettleScreens(phone);
        chat().EnableWidget();
    };
    // The limit is the moment read above, which has come by the time the phone is up again; the
    // ban still holds because it runs through that whole day.
    Ban(0);
    EXPECT_TRUE(chat().isChatLimit);
    Say("들리나요");
    EXPECT_EQ(Dialog(), "'" + std::to_string(today.year) + "년" + std::to_string(today.month) +
                            "월" + std::to_string(today.day) + "일' 까지 채팅이 제한됩니다");
    EXPECT_EQ(Export(), "");

    Ban(-1);
    EXPECT_FALSE(chat().isChatLimit);
    Say("들리나요");
    EXPECT_EQ(Dialog(), "");
    EXPECT_TRUE(Shows(phone, "들리나요"));
}

TEST_F(ChatTest, RankLimitSendsNothingAndSaysNothing) {
    Phone& phone = Player("철수");
    phone.online().userInfo.rankLimit = true;
    chat().EnableWidget();
    Say("몰래");
    EXPECT_EQ(Dialog(), "");
    EXPECT_EQ(chat().chatInput->text(), "몰래");
    // The refused line must not start the cool-down either.
    EXPECT_FALSE(phone.gm().isSendDelay);
    // Gives a line sent by mistake time to reach the cloud before the export is checked.
    RunRealTime(
        phone, [] { return false; }, 0.3);
    EXPECT_EQ(Export(), "");
}

TEST_F(ChatTest, ClosingStopsTheReading) {
    int reads = 0;
    // Set up by hand instead of with Player, because the request hook has to be handed to Boot.
    Phone& phone = NewPhone("device-a");
    ASSERT_TRUE(phone.Boot(cloud.base(), [&reads](const engine::HttpRequest& r) {
        if (r.url.find("/chat/export") != std::string::npos) ++reads;
        return false;
    }));
    phone.SubmitName("철수");
    chat().EnableWidget();
    RunRealTime(
        phone, [] { return false; }, 0.5);
    // About five readings fit into 0.5 s; asking for three leaves room for a slow machine.
    EXPECT_GE(reads, 3) << "every 0.1 s while open";
    // The same call closes the chat when it is open.
    chat().EnableWidget();
    const int closedAt = reads;
    // Long enough for about four more readings if they were still running.
    RunRealTime(
        phone, [] { return false; }, 0.4);
    EXPECT_EQ(reads, closedAt);
}

}  // namespace
}  // namespace test
