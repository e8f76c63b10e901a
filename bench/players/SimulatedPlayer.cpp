/*
 * Plays one client of the server as a coroutine and keeps a ledger of its writes. Play signs in,
 * starts Watch beside itself, creates the character and then runs timed actions one after another
 * until the shared stop flag is set. Its requests go through Call, which handles the request
 * budget, resending, statistics and the ledger; Watch uses a socket of its own and bypasses all
 * but the statistics. Expectations turns the ledger into the values a store check may accept. The
 * ledger maps have no lock, so they must not be read while Call may be changing them.
 */
#include "SimulatedPlayer.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kForm = "application/x-www-form-urlencoded";
// As the game does: a failed request is sent again after half a second, a dropped stream
// opened again after two.
constexpr auto kRetryPause = std::chrono::milliseconds(500);
constexpr auto kReconnectPause = std::chrono::milliseconds(2000);
const std::string kBoard = "/list/rank/gold.json?orderBy=%22%24value%22&limitToLast=100";

// Gives an empty string when the field is missing, is not a string, or the answer is not an
// object, so callers need only one test for failure.
std::string Field(const nlohmann::json& answer, const char* name) {
    auto found = answer.find(name);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : "";
}

// Parsing without exceptions: a bad or empty body gives a discarded value, in which Field finds
// nothing.
nlohmann::json ParseOrNull(const std::string& body) {
    return nlohmann::json::parse(body, nullptr, false);
}

}  // namespace

// The seed depends only on the index, so a player draws the same random numbers in every run:
// index 0 seeds with 1, index 1 with 7920. The nickname is padded to five digits, so index 42
// becomes P00042.
SimulatedPlayer::SimulatedPlayer(int index, LoadShared& shared, asio::any_io_executor executor)
    : index_(index),
      shared_(shared),
      executor_(executor),
      link_(executor),
      random_(static_cast<unsigned>(index) * 7919u + 1u) {
    char name[16];
    std::snprintf(name, sizeof name, "P%05d", index);
    nickname_ = name;
}

// Suspends only this coroutine; the thread goes on serving other players.
asio::awaitable<void> SimulatedPlayer::Pause(std::chrono::milliseconds time) {
    asio::steady_timer timer(executor_, time);
    co_await timer.async_wait(asio::use_awaitable);
}

// Loops until the server gives some answer, even a refusal, or the run stops. A stop before any
// answer returns status 0 and an empty body, which callers must expect. The listed writes enter
// the ledger by outcome: acknowledged, possibly stored, or, when refused, not at all. While it
// pauses between attempts, idle() reports true.
asio::awaitable<PlayerLink::Answer> SimulatedPlayer::Call(const char* kind, http::verb method,
                                                          std::string target, std::string body,
                                                          const char* contentType,
                                                          std::vector<Write> writes) {
    busy_ = true;
    PlayerLink::Answer answer;
    while (!shared_.stopping) {
        uint16_t port = shared_.port;
        if (port == 0) {
            // The server is down; the player waits for it as the game retries.
            busy_ = false;
            co_await Pause(kRetryPause);
            busy_ = true;
            continue;
        }
        // Every attempt costs one request, resends included. The player that finds the budget
        // empty stops the whole run.
        if (!shared_.Spend()) {
            shared_.stopping = true;
            break;
        }
        // The target and body are passed as copies, because a resend needs them again.
        answer = co_await link_.Send(port, method, target, body, contentType);
        if (answer.status == 0) {
            // No answer: the write may or may not have been committed.
            for (const Write& write : writes) unanswered_[write.path].push_back(write.value);
            busy_ = false;
            co_await Pause(kRetryPause);
            busy_ = true;
            continue;
        }
        // Any other status is counted as a failure but not sent again, and leaves the ledger as it
        // was.
        bool accepted = answer.status == 200 || answer.status == 204;
        shared_.stats.Add(kind, answer.ms, accepted);
        if (accepted) {
            for (Write& write : writes) {
                acked_[write.path] = std::move(write.value);
                // The newly acknowledged value replaces the earlier uncertain ones. If gold 10500
                // got no answer and its resend is accepted, only 10500 stays allowed.
                unanswered_.erase(write.path);
            }
        }
        break;
    }
    busy_ = false;
    co_return answer;
}

// Three requests, each using fields of the answer before it: an account, a token for it, then the
// sign-in. No step is checked by itself; a failed one passes empty strings on, and the test of the
// user id and token at the end catches it.
asio::awaitable<bool> SimulatedPlayer::SignIn() {
    auto account = ParseOrNull(
        (co_await Call("account", http::verb::post, "/idp/v1/accounts", "{}", kJson)).body);
    json secret = {{"account", Field(account, "account")}, {"secret", Field(account, "secret")}};
    auto idp = ParseOrNull(
        (co_await Call("idp token", http::verb::post, "/idp/v1/token", secret.dump(), kJson)).body);
    json signIn = {{"postBody", "id_token=" + Field(idp, "id_token") + "&providerId=google.com"},
                   {"requestUri", "http://localhost"},
                   {"returnSecureToken", true}};
    auto signedIn =
        ParseOrNull((co_await Call("sign-in", http::verb::post,
                                   "/v1/accounts:signInWithIdp?key=bench", signIn.dump(), kJson))
                        .body);
    uid_ = Field(signedIn, "localId");
    idToken_ = Field(signedIn, "idToken");
    refreshToken_ = Field(signedIn, "refreshToken");
    co_return !uid_.empty() && !idToken_.empty();
}

// Returns false only when the first read is not answered with 200, which includes the run stopping
// during it.
asio::awaitable<bool> SimulatedPlayer::CreateCharacter() {
    auto info = co_await Call("userInfo read", http::verb::get,
                              "/" + UserPath() + "/userInfo.json?" + Auth());
    if (info.status != 200) co_return false;
    // A body of null means nothing is stored for this user yet. Anything else is an existing
    // character, which is left untouched.
    if (info.body != "null") co_return true;
    co_await Call("nickname", http::verb::put,
                  "/list/nickname/" + nickname_ + ".json?" + WriteQuery(), json(uid_).dump(),
                  kJson);
    json created = {{"deviceID", "bench-" + nickname_},
                    {"dailyTime", "2026-12-25 00:00:00"},
                    {"saveTime", "2026-12-25 00:00:00"},
                    {"reloadCount", reloadCount_}};
    // Named first: braced lists inside co_await trip the compiler.
    std::vector<Write> writes = {{UserPath() + "/userInfo/reloadCount", reloadCount_}};
    co_await Call("userInfo write", http::verb::put,
                  "/" + UserPath() + "/userInfo.json?" + WriteQuery(), created.dump(), kJson,
                  std::move(writes));
    co_await SaveRecord();
    co_return true;
}

// The shared record is parsed anew for each save and must be a valid JSON object, since this parse
// throws on bad text. Gold and coin are noted under the same paths that FieldWrite uses, so a save
// and a single-value write update one ledger entry instead of two.
asio::awaitable<void> SimulatedPlayer::SaveRecord() {
    json record = json::parse(shared_.record);
    record["nickname"] = nickname_;
    record["gold"] = gold_;
    record["coin"] = coin_;
    std::string player = UserPath() + "/playerDT";
    std::vector<Write> writes = {{player + "/gold", gold_}, {player + "/coin", coin_}};
    co_await Call("record save", http::verb::put, "/" + player + ".json?" + WriteQuery(),
                  record.dump(), kJson, std::move(writes));
}

// Turns go gold, coin, reload count and round again, so with a write every 3 seconds each value is
// sent every 9. Each turn raises its value, by 1 to 1000 for gold and by 1 for the others, so an
// older value left in the store can be told from the latest.
asio::awaitable<void> SimulatedPlayer::FieldWrite() {
    // The game's single-value writes: the gold on its autosave, the coin, the account's counts.
    std::string path;
    json value;
    switch (fieldTurn_++ % 3) {
        case 0:
            gold_ += 1 + static_cast<int64_t>(random_() % 1000);
            path = UserPath() + "/playerDT/gold";
            value = gold_;
            break;
        case 1:
            coin_ += 1;
            path = UserPath() + "/playerDT/coin";
            value = coin_;
            break;
        default:
            reloadCount_ += 1;
            path = UserPath() + "/userInfo/reloadCount";
            value = reloadCount_;
            break;
    }
    std::vector<Write> writes = {{path, value}};
    co_await Call("field write", http::verb::put, "/" + path + ".json?" + WriteQuery(),
                  value.dump(), kJson, std::move(writes));
}

asio::awaitable<void> SimulatedPlayer::Play() {
    if (!co_await SignIn()) co_return;
    co_await Call("server read", http::verb::get, "/server.json?" + Auth());
    // Started only after sign-in, because the stream's request carries the token. It runs detached
    // and uses this object, so the player must outlive it, even when Play returns early.
    asio::co_spawn(executor_, Watch(), asio::detached);
    if (!co_await CreateCharacter()) co_return;
    co_await Call("record read", http::verb::get, "/" + UserPath() + "/playerDT.json?" + Auth());

    const PlayerPlan& plan = shared_.plan;
    using Ms = std::chrono::milliseconds;
    // The due time is an offset from the start of play, not a clock time.
    struct Action {
        Ms every, due;
        int what;
    };
    // Spread over the first period, so the players do not move in step.
    auto first = [&](Ms every) { return Ms(random_() % std::max<int64_t>(1, every.count())); };
    // An action with a 3000 ms period first falls due between 0 and 2999 ms. The token refresh
    // waits a full period, as the token has just been issued.
    std::vector<Action> actions = {
        {plan.fieldWrite, first(plan.fieldWrite), 0},   {plan.rankWrite, first(plan.rankWrite), 1},
        {plan.recordSave, first(plan.recordSave), 2},   {plan.boardRead, first(plan.boardRead), 3},
        {plan.mailboxRead, first(plan.mailboxRead), 4}, {plan.chatRead, first(plan.chatRead), 5},
        {plan.chatPost, first(plan.chatPost), 6},       {plan.tokenRefresh, plan.tokenRefresh, 7},
    };
    auto start = std::chrono::steady_clock::now();
    int posts = 0;
    while (!shared_.stopping) {
        auto next =
            std::min_element(actions.begin(), actions.end(),
                             [](const Action& a, const Action& b) { return a.due < b.due; });
        auto wait = start + next->due - std::chrono::steady_clock::now();
        if (wait > Ms(0)) {
            // In short naps, so the end of the run is seen at once.
            co_await Pause(std::min(std::chrono::duration_cast<Ms>(wait), Ms(50)));
            continue;
        }
        // Counted from the planned time, not from now, so delays do not lower the rate. An action
        // due at 4000 ms with a period of 3000 that only starts at 9000 is next due at 7000, and
        // so runs again without waiting.
        next->due += next->every;
        switch (next->what) {
            case 0:
                co_await FieldWrite();
                break;
            case 1: {
                std::string path = "list/rank/gold/" + nickname_;
                std::vector<Write> writes = {{path, gold_}};
                co_await Call("rank write", http::verb::put, "/" + path + ".json?" + WriteQuery(),
                              json(gold_).dump(), kJson, std::move(writes));
                break;
            }
            case 2:
                co_await SaveRecord();
                break;
            case 3:
                // The board path already holds a query, so the token is joined with an ampersand.
                co_await Call("gold board", http::verb::get, kBoard + "&" + Auth());
                break;
            case 4:
                co_await Call("mailbox read", http::verb::get,
                              "/list/postMail/postInfo.json?" + Auth());
                break;
            case 5:
                co_await Call("chat read", http::verb::get, "/chat/export?format=tsv&range=B:B");
                break;
            case 6:
                co_await Call("chat post", http::verb::post, "/chat/post?" + Auth(),
                              "tier=0&nickname=" + nickname_ + "&chat=hi" + std::to_string(++posts),
                              kForm);
                break;
            default: {
                auto renewed = ParseOrNull(
                    (co_await Call("token refresh", http::verb::post, "/v1/token?key=bench",
                                   "grant_type=refresh_token&refresh_token=" + refreshToken_,
                                   kForm))
                        .body);
                // A refresh that fails or is cut short by the stop leaves both old tokens in use.
                if (!Field(renewed, "id_token").empty()) {
                    idToken_ = Field(renewed, "id_token");
                    refreshToken_ = Field(renewed, "refresh_token");
                }
                break;
            }
        }
    }
}

// Closing the socket ends Watch's pending read with an error. Set the stop flag first, or Watch
// will pause and open the stream again.
void SimulatedPlayer::StopWatching() {
    if (watch_) {
        beast::error_code ec;
        watch_->socket().close(ec);
    }
}

asio::awaitable<void> SimulatedPlayer::Watch() {
    // The game's watch of the server switch: opened again whenever it drops.
    while (!shared_.stopping) {
        uint16_t port = shared_.port;
        if (port == 0) {
            co_await Pause(kReconnectPause);
            continue;
        }
        auto started = std::chrono::steady_clock::now();
        // A fresh stream for each attempt, since the last one may be closed or broken. No timeout
        // is set, so a quiet stream stays open until data, an error or StopWatching.
        watch_ = std::make_unique<beast::tcp_stream>(executor_);
        beast::error_code ec;
        auto step = asio::redirect_error(asio::use_awaitable, ec);
        co_await watch_->async_connect(
            asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port), step);
        std::string request = "GET /server/onoff.json?" + Auth() +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n\r\n";
        if (!ec) co_await asio::async_write(watch_->socket(), asio::buffer(request), step);
        std::string received;
        bool opened = false;
        char chunk[4096];
        while (!ec && !shared_.stopping) {
            size_t n = co_await watch_->socket().async_read_some(asio::buffer(chunk), step);
            received.append(chunk, n);
            // Searched in all the text gathered so far, because the event may arrive split over
            // several reads. It is counted once per connection, with the time measured from before
            // the connect.
            if (!opened && received.find("event: put\ndata: {\"data\":true") != std::string::npos) {
                opened = true;
                double ms = std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - started)
                                .count();
                shared_.stats.Add("stream open", ms, true);
            }
            // Keeps a long-lived stream from growing the text without limit.
            if (received.size() > 65536) received.clear();
        }
        if (!shared_.stopping) co_await Pause(kReconnectPause);
    }
}

// Only paths with at least one acknowledged write are listed. If 5 was acknowledged and 6 then
// went unanswered, the allowed values are 5 and 6, since the store may hold either.
std::vector<SimulatedPlayer::Expected> SimulatedPlayer::Expectations() const {
    std::vector<Expected> out;
    for (const auto& [path, value] : acked_) {
        Expected expected{path, {value}};
        if (auto found = unanswered_.find(path); found != unanswered_.end()) {
            expected.allowed.insert(expected.allowed.end(), found->second.begin(),
                                    found->second.end());
        }
        out.push_back(std::move(expected));
    }
    return out;
}

}  // namespace bench
