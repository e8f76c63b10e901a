#pragma once
// One player of the game against the cloud: signs in as the game does, reads the server switch
// and keeps a stream on it, creates its character, reads its record, then plays: field writes,
// rank writes, whole-record saves, the gold board, the mailbox and the chat, and renews its
// token. It remembers what it wrote, so the run can check that every acknowledged write is in
// the store.

#include <atomic>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoadShared.h"
#include "PlayerLink.h"

namespace bench {

class SimulatedPlayer {
  public:
    using json = nlohmann::json;
    // A path the player wrote and the values the store may hold there: the last acknowledged
    // one and any sent later whose answer never came.
    struct Expected {
        std::string path;
        std::vector<json> allowed;
    };

    SimulatedPlayer(int index, LoadShared& shared, asio::any_io_executor executor);

    asio::awaitable<void> Play();
    asio::awaitable<void> Watch();
    // Ends the stream (from the player's executor).
    void StopWatching();

    // Whether the player has no request in flight.
    bool idle() const { return !busy_; }
    std::vector<Expected> Expectations() const;

  private:
    struct Write {
        std::string path;  // the tree path each value lands on
        json value;
    };
    // Sends until an answer comes (waiting out a server that is down) or the run stops.
    asio::awaitable<PlayerLink::Answer> Call(const char* kind, http::verb method,
                                             std::string target, std::string body = {},
                                             const char* contentType = nullptr,
                                             std::vector<Write> writes = {});
    asio::awaitable<bool> SignIn();
    asio::awaitable<bool> CreateCharacter();
    asio::awaitable<void> Pause(std::chrono::milliseconds time);
    asio::awaitable<void> FieldWrite();
    asio::awaitable<void> SaveRecord();
    std::string Auth() const { return "auth=" + idToken_; }
    // A write's query as the game sends it: no echo of the value in the answer.
    std::string WriteQuery() const { return Auth() + "&print=silent"; }
    std::string UserPath() const { return "user/" + uid_; }

    int index_;
    LoadShared& shared_;
    asio::any_io_executor executor_;
    PlayerLink link_;
    std::unique_ptr<beast::tcp_stream> watch_;
    std::mt19937 random_;
    std::string nickname_, uid_, idToken_, refreshToken_;
    int64_t gold_ = 10000, coin_ = 0, reloadCount_ = 0, fieldTurn_ = 0;
    std::atomic<bool> busy_{false};
    std::map<std::string, json> acked_;
    std::map<std::string, std::vector<json>> unanswered_;
};

}  // namespace bench
