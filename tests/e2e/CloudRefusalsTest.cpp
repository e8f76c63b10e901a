// The cloud's refusals as the player meets them: the real game on its console against a
// changgo-cloud on loopback whose limits are set low. Each refusal is shown by a dialog the
// game already has (never a silent failure, a hang or a lost save), and once the limit passes
// the game goes on: it signs in, or its next save reaches the cloud with nothing lost. (The
// limit on keys per PATCH has no case: the game never sends a PATCH.)

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/LiveProcess.h"
#include "tests/support/TestCloud.h"

namespace e2e {
namespace {

using nlohmann::json;

const std::filesystem::path kGame = CHANGGO_BINARY_DIR "/apps/changgo/changgo";
constexpr const char* kName = "버티기";
constexpr int64_t kSavedGold = 1000;
constexpr int64_t kNewGold = 777777;

// Idle connections held open from this machine's address, as one greedy client would.
class ConnectionHog {
  public:
    ~ConnectionHog() { Release(); }
    // Opens connections until the server refuses one; how many it took.
    size_t Fill(uint16_t port) {
        for (int i = 0; i < 64; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address)) {
                if (fd >= 0) ::close(fd);
                break;
            }
            // A refused connection is answered at once; a taken one waits for a request.
            pollfd watch{fd, POLLIN, 0};
            if (::poll(&watch, 1, 300) > 0) {
                ::close(fd);
                break;
            }
            fds_.push_back(fd);
        }
        return fds_.size();
    }
    void Release() {
        for (int fd : fds_) ::close(fd);
        fds_.clear();
    }

  private:
    std::vector<int> fds_;
};

class CloudRefusalsE2E;

// One refusal: the limit set low, when the game meets it, what it then shows, and how the limit
// passes again.
struct Refusal {
    enum class Moment { kFirstStart, kSignIn, kSave, kChat };
    const char* kind;
    std::function<void(cloud::ServiceOptions&)> lower;
    Moment moment;
    const char* text;
    const char* button;
    // Run once the low limit is in force, before the game meets it (may be empty).
    std::function<void(CloudRefusalsE2E&)> provoke;
    // Lets the limit pass: by default the cloud is started again with its usual limits while
    // the game is closed, as an operator raising a limit would.
    std::function<void(CloudRefusalsE2E&)> pass;
    // The console line of the next save, after the limit has passed.
    const char* nextSave = "call SavePlayerDT";
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.kind;
}

class CloudRefusalsE2E : public testing::TestWithParam<Refusal> {
  public:
    CloudRefusalsE2E() : root_(FreshProfile()) {}
    ~CloudRefusalsE2E() override { game_.reset(); }

    LiveProcess& Start() {
        game_.reset();
        game_ = std::make_unique<LiveProcess>(
            kGame,
            std::vector<std::string>{"--headless", "--profile", (root_ / "phone").string(),
                                     "--cloud", cloud_.base(), "--script", "-"},
            root_ / "game.err");
        return *game_;
    }
    LiveProcess& Game() { return *game_; }
    // Ends the game: its connections close, so the cloud may be started again on its port.
    void Close() {
        if (game_) {
            EXPECT_EQ(game_->Finish(), 0);
        }
        game_.reset();
    }
    json Dialog() { return Game().Send("state")["dialog"]; }
    bool Settled() { return Game().Send("wait-online")["settled"] == true; }
    std::string Errors() { return ReadFile(root_ / "game.err"); }

    void Restart(const Refusal* lowered) {
        options_ = {};
        if (lowered) lowered->lower(options_);
        cloud_.Restart(options_);
    }
    // A character with its gold saved in the cloud, on the usual limits.
    void MakeCharacter() {
        Start();
        ASSERT_TRUE(Settled()) << Errors();
        ASSERT_EQ(Game().Send("newgame " + std::string(kName))["nickname"], kName) << Errors();
        ASSERT_TRUE(Settled());
        Game().Send("prefs set gold " + std::to_string(kSavedGold));
        Game().Send("call SavePlayerDT");
        ASSERT_TRUE(Settled());
        ASSERT_EQ(CloudGold(), kSavedGold);
    }
    std::string Uid() {
        const json uid = cloud_.AdminGet(std::string("list/nickname/") + kName);
        return uid.is_string() ? uid.get<std::string>() : "";
    }
    json CloudGold() { return cloud_.AdminGet("user/" + Uid() + "/playerDT/gold"); }
    json LocalGold() { return Game().Send("prefs gold")["value"]; }
    std::string AccountId() {
        const json file = json::parse(ReadFile(root_ / "phone" / "account.json"), nullptr, false);
        return file.is_object() ? file.value("account", "") : "";
    }
    void ExpectDialog(const Refusal& refusal) {
        const json dialog = Dialog();
        ASSERT_TRUE(dialog.is_object()) << refusal.kind << ": no dialog\n" << Errors();
        EXPECT_EQ(dialog["text"], refusal.text) << refusal.kind;
        EXPECT_EQ(dialog["button"], refusal.button) << refusal.kind;
    }
    void Pass(const Refusal& refusal) {
        if (refusal.pass) return refusal.pass(*this);
        Close();
        Restart(nullptr);
        Start();
        ASSERT_TRUE(Settled());
    }
    // Waits until the cloud's clock has entered its next minute.
    void WaitNextMinute() {
        const auto cloudNow = [this] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count() +
                   options_.clockOffsetSeconds;
        };
        const int64_t minute = cloudNow() / 60;
        while (cloudNow() / 60 == minute)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    cloudtest::TestCloud cloud_;
    cloud::ServiceOptions options_;
    ConnectionHog hog_;

  private:
    std::filesystem::path root_;
    std::unique_ptr<LiveProcess> game_;
};

// A start refused: the sign-in's own failure dialog, whose button ends the game; the next start,
// once the limit has passed, signs in to the same account.
void RefusedAtSignIn(CloudRefusalsE2E& t, const Refusal& refusal, bool hasCharacter) {
    const std::string account = hasCharacter ? t.AccountId() : "";
    t.Start();
    ASSERT_TRUE(t.Settled()) << refusal.kind << ": the sign-in hangs";
    t.ExpectDialog(refusal);
    t.Game().Send("press Message/btn");
    t.Close();  // the dialog's button has ended the game

    if (refusal.pass)
        refusal.pass(t);
    else
        t.Restart(nullptr);
    t.Start();
    ASSERT_TRUE(t.Settled());
    EXPECT_TRUE(t.Dialog().is_null()) << t.Dialog().dump();
    const json state = t.Game().Send("state");
    EXPECT_EQ(state["online"]["signedIn"], true) << t.Errors();
    if (hasCharacter) {
        EXPECT_EQ(t.AccountId(), account) << "the same platform account";
        EXPECT_EQ(t.LocalGold(), kSavedGold);
    } else {
        EXPECT_EQ(state["cover"]["nameBox"], true) << "a new player is asked for a name";
    }
}

// A save refused: "연결 실패", the phone's record untouched and the cloud's copy the one before;
// the next save once the limit has passed carries the new values.
void RefusedAtSave(CloudRefusalsE2E& t, const Refusal& refusal) {
    t.Start();
    ASSERT_TRUE(t.Settled());
    // New gold and one more weapon: the record grows, as it does in play.
    const std::string weapons = t.Game().Send("prefs weaponList")["value"];
    const std::string more = weapons + "_" + weapons.substr(0, weapons.find('_'));
    t.Game().Send("prefs set weaponList \"" + more + "\"");
    t.Game().Send("prefs set gold " + std::to_string(kNewGold));
    t.Game().Send("call SavePlayerDT");
    ASSERT_TRUE(t.Settled()) << refusal.kind << ": the save hangs";
    t.ExpectDialog(refusal);
    t.Game().Send("press Message/btn");
    EXPECT_EQ(t.LocalGold(), kNewGold);
    EXPECT_EQ(t.CloudGold(), kSavedGold) << "the refused save changed nothing";

    t.Pass(refusal);
    t.Game().Send(refusal.nextSave);
    ASSERT_TRUE(t.Settled());
    EXPECT_TRUE(t.Dialog().is_null()) << t.Dialog().dump();
    EXPECT_EQ(t.LocalGold(), kNewGold);
    EXPECT_EQ(t.CloudGold(), kNewGold) << refusal.kind << ": the next save goes through";
    EXPECT_EQ(t.cloud_.AdminGet("user/" + t.Uid() + "/playerDT/weaponList").size(),
              static_cast<size_t>(std::count(more.begin(), more.end(), '_') + 1));
}

// A chat line refused: the chat's own cool-down notice, the line kept in the field; it is sent
// once the limit has passed.
void RefusedAtChat(CloudRefusalsE2E& t, const Refusal& refusal) {
    const std::string input = "@Chat/chatBox/sendBox/chatInput";
    const std::string send = "press Chat/chatBox/sendBox/Btn_SendChat";
    const auto exported = [&t] {
        return t.cloud_.Send("GET", "/chat/export?format=tsv&range=B:B").body;
    };
    t.Start();
    ASSERT_TRUE(t.Settled());
    t.Game().Send("press Chat/Btn_Chat");
    t.Game().Send("type " + input + " 첫 줄");
    t.Game().Send(send);
    ASSERT_TRUE(t.Settled());
    t.Game().Send("advance 3.5");  // past the game's own cool-down
    t.Game().Send("type " + input + " 둘째 줄");
    t.Game().Send(send);
    ASSERT_TRUE(t.Settled()) << refusal.kind << ": the post hangs";
    t.ExpectDialog(refusal);
    t.Game().Send("press Message/btn");
    EXPECT_NE(exported().find("첫 줄"), std::string::npos);
    EXPECT_EQ(exported().find("둘째 줄"), std::string::npos);

    t.Pass(refusal);
    t.Game().Send("advance 3.5");
    t.Game().Send(send);
    ASSERT_TRUE(t.Settled());
    EXPECT_TRUE(t.Dialog().is_null()) << t.Dialog().dump();
    EXPECT_NE(exported().find("둘째 줄"), std::string::npos)
        << "the line kept in the field is sent once the limit has passed";
}

TEST_P(CloudRefusalsE2E, TheRefusalIsShownAndTheGameGoesOnOnceItPasses) {
    const Refusal& refusal = GetParam();
    const bool newPlayer = refusal.moment == Refusal::Moment::kFirstStart;
    if (!newPlayer) {
        MakeCharacter();
        if (HasFatalFailure()) return;
        Close();
    }
    Restart(&refusal);
    if (refusal.provoke) refusal.provoke(*this);
    switch (refusal.moment) {
        case Refusal::Moment::kFirstStart:
        case Refusal::Moment::kSignIn:
            return RefusedAtSignIn(*this, refusal, !newPlayer);
        case Refusal::Moment::kSave:
            return RefusedAtSave(*this, refusal);
        case Refusal::Moment::kChat:
            return RefusedAtChat(*this, refusal);
    }
}

constexpr int64_t kLockSeconds = 8;  // room for a slow start of the game
constexpr int64_t kAccountBytes = 64 * 1024;

// The cloud's clock moved to the middle of a minute, so that a minute's count runs out while
// the case runs and turns over soon after.
int64_t MidMinuteOffset() {
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return (90 - now % 60) % 60;
}

const Refusal kRefusals[] = {
    {"accounts_per_address", [](cloud::ServiceOptions& o) { o.limits.accountsPerMinute = 1; },
     Refusal::Moment::kFirstStart, "failed : login 1", "종료",
     // Another player on this address has made the minute's one account.
     [](CloudRefusalsE2E& t) { t.cloud_.SignUp(); }, nullptr},
    {"sign_in_lock",
     [](cloud::ServiceOptions& o) {
         o.limits.signInLockAfter = 2;
         o.limits.signInSlowAfter = 3;
         o.limits.signInLockSeconds = kLockSeconds;
     },
     Refusal::Moment::kSignIn, "failed : login 1", "종료",
     // Someone guesses at the player's secret.
     [](CloudRefusalsE2E& t) {
         for (int i = 0; i < 2; ++i)
             t.cloud_.Send("POST", "/idp/v1/token",
                           json{{"account", t.AccountId()}, {"secret", "guess"}}.dump());
     },
     // The lock runs out; the low limits stay.
     [](CloudRefusalsE2E&) {
         std::this_thread::sleep_for(std::chrono::seconds(kLockSeconds + 1));
     }},
    // The start's first request (the server time) finds no free connection.
    {"connections_per_address",
     [](cloud::ServiceOptions& o) { o.limits.connectionsPerAddress = 4; }, Refusal::Moment::kSignIn,
     "failed : internet", "확인",
     [](CloudRefusalsE2E& t) { ASSERT_GT(t.hog_.Fill(t.cloud_.port()), 0u); },
     [](CloudRefusalsE2E& t) { t.hog_.Release(); }},
    {"chat_lines_per_minute",
     [](cloud::ServiceOptions& o) {
         o.limits.chatLinesPerMinute = 1;
         o.clockOffsetSeconds = MidMinuteOffset();
     },
     Refusal::Moment::kChat, "잠시 후 보낼 수 있습니다", "확인", nullptr,
     [](CloudRefusalsE2E& t) { t.WaitNextMinute(); }},
    {"values_per_write", [](cloud::ServiceOptions& o) { o.limits.writeLeaves = 50; },
     Refusal::Moment::kSave, "연결 실패", "확인", nullptr, nullptr},
    // The account is filled up to its quota by an operator's note; removing it frees the room,
    // and the first return to the hideout uploads the record again.
    {"bytes_per_account", [](cloud::ServiceOptions& o) { o.limits.accountBytes = kAccountBytes; },
     Refusal::Moment::kSave, "연결 실패", "확인",
     [](CloudRefusalsE2E& t) {
         t.cloud_.AdminPut("user/" + t.Uid() + "/note", std::string(kAccountBytes, 'x'));
     },
     [](CloudRefusalsE2E& t) { t.cloud_.AdminPut("user/" + t.Uid() + "/note", nullptr); },
     "call MoveLobby"},
};
INSTANTIATE_TEST_SUITE_P(Limits, CloudRefusalsE2E, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.kind);
                         });

}  // namespace
}  // namespace e2e
