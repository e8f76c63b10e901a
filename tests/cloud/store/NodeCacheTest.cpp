// The cache of hot nodes never answers with what a commit has replaced: its own rules of filling
// and dropping, and, through the running service, reads and streams beneath cached records while
// several players write at once.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "cloud/EventStream.h"
#include "cloud/store/NodeCache.h"
#include "tests/support/TestCloud.h"

namespace {

using cloud::NodeCache;
using cloudtest::json;
using cloudtest::TempDir;
using cloudtest::TestCloud;

// Encoded paths, as the store keys them.
std::string Key(std::string path) {
    for (char& c : path) {
        if (c == '/') c = '\x01';
    }
    return path;
}

TEST(NodeCache, KeepsAReadOnlyWhenNoCommitCameBetween) {
    NodeCache cache;
    int composed = 0;
    auto compose = [&] { return "v" + std::to_string(++composed); };
    NodeCache::Key key(Key("user/u1/playerDT"), "");

    // A commit after the reader's snapshot began: its value may be old, so it is not kept.
    uint64_t floor = cache.Generation();
    cache.Commit({Key("other")}, {});
    EXPECT_EQ(*cache.Text(key, floor, compose), "v1");
    EXPECT_EQ(*cache.Text(key, cache.Generation(), compose), "v2");
    EXPECT_EQ(*cache.Text(key, cache.Generation(), compose), "v2");

    // A commit beneath, above or at the path drops it; one beside it does not.
    for (const char* written : {"user/u1/playerDT/gold", "user/u1", "", "user/u1/playerDT"}) {
        cache.Commit({Key("user/u2/playerDT")}, {});
        EXPECT_EQ(*cache.Text(key, cache.Generation(), compose), "v" + std::to_string(composed))
            << "a write beside it";
        cache.Commit({Key(written)}, {});
        int before = composed;
        EXPECT_EQ(*cache.Text(key, cache.Generation(), compose), "v" + std::to_string(before + 1))
            << written;
    }
}

TEST(NodeCache, AReadOverlappedByACommitLosesItsClaim) {
    NodeCache cache;
    NodeCache::Key key(Key("list/rank/gold"), "q");
    int composed = 0;
    // The commit lands while the reader composes from its (now old) snapshot.
    auto overlapped = [&] {
        ++composed;
        cache.Commit({Key("list/rank/gold/someone")}, {});
        return std::string("old");
    };
    EXPECT_EQ(*cache.Text(key, cache.Generation(), overlapped), "old");
    EXPECT_EQ(*cache.Text(key, cache.Generation(), [] { return std::string("new"); }), "new");

    // A failed read leaves nothing behind.
    auto failing = []() -> std::string { throw std::runtime_error("disk"); };
    NodeCache::Key other(Key("server"), "");
    EXPECT_THROW(cache.Text(other, cache.Generation(), failing), std::runtime_error);
    EXPECT_EQ(*cache.Text(other, cache.Generation(), [] { return std::string("ok"); }), "ok");
    EXPECT_EQ(composed, 1);
}

TEST(NodeCache, TheWriterPutsInTheRecordsItCommitted) {
    NodeCache cache;
    NodeCache::Key key(Key("user/u1/playerDT"), NodeCache::kRecord);
    auto record = std::make_shared<const json>(json{{"gold", 5}});
    cache.Commit({Key("user/u1/playerDT/gold")}, {{key.first, record}});
    auto load = []() -> json { throw std::logic_error("read the file"); };
    EXPECT_EQ(*cache.Record(key, cache.Generation(), load), (json{{"gold", 5}}));
    cache.Commit({Key("user/u1")}, {});
    EXPECT_EQ(*cache.Record(key, cache.Generation(), [] { return json(); }), json());
}

TEST(NodeCache, StaysWithinItsBudget) {
    NodeCache cache(64 * 1024);
    for (int i = 0; i < 1000; ++i) {
        cache.Text(NodeCache::Key(Key("k/" + std::to_string(i)), ""), cache.Generation(),
                   [] { return std::string(1024, 'x'); });
        EXPECT_LE(cache.bytes(), 64u * 1024u);
    }
}

// Players write their own records, a field or the whole record at a time, each read right after
// its acknowledged write; one stream watches one record all along.
TEST(NodeCache, AWriteBeneathACachedRecordIsSeenByTheNextReadAndByStreams) {
    TempDir rulesDir;
    cloud::ServiceOptions options;
    options.rulesPath = cloudtest::WriteOpenRules(rulesDir.path());
    TestCloud cloud(options);
    constexpr int kPlayers = 6, kWrites = 60;
    auto recordPath = [](int player) { return "/user/u" + std::to_string(player) + "/playerDT"; };
    for (int p = 0; p < kPlayers; ++p) {
        cloud.AdminPut(recordPath(p).substr(1),
                       {{"gold", 0}, {"list", json::array({"a", "b"})}, {"name", "p"}});
    }
    cloudtest::EventStream stream(cloud.port(), recordPath(0) + ".json");
    ASSERT_EQ(stream.Status(), 200);
    ASSERT_EQ(stream.Next()->data["data"]["gold"], 0);

    std::atomic<int> failures = 0;
    std::vector<std::thread> players;
    for (int p = 0; p < kPlayers; ++p) {
        players.emplace_back([&, p] {
            cloud::HttpClient client(cloud.base());
            std::string path = recordPath(p);
            for (int i = 1; i <= kWrites; ++i) {
                // Every fifth write is the whole record, which drops the name.
                bool whole = i % 5 == 0;
                json expected =
                    i < 5 ? json{{"gold", i}, {"list", json::array({"a", "b"})}, {"name", "p"}}
                          : json{{"gold", i}, {"list", json::array({"c"})}};
                std::string body = whole ? expected.dump() : std::to_string(i);
                auto put = client.Send("PUT", path + (whole ? "" : "/gold") + ".json", body);
                auto got = client.Get(path + "/gold.json");
                auto record = client.Get(path + ".json");
                if (put.status != 200 || got.body != std::to_string(i) ||
                    json::parse(record.body) != expected) {
                    ++failures;
                }
            }
        });
    }
    for (auto& player : players) player.join();
    EXPECT_EQ(failures, 0);

    // Every write of player 0 reached the stream once, in order.
    int seen = 0;
    for (int i = 1; i <= kWrites; ++i) {
        auto event = stream.Next();
        ASSERT_TRUE(event) << "write " << i;
        ASSERT_EQ(event->name, "put");
        bool whole = i % 5 == 0;
        EXPECT_EQ(event->data["path"], whole ? "/" : "/gold");
        EXPECT_EQ(whole ? event->data["data"]["gold"] : event->data["data"], i);
        ++seen;
    }
    EXPECT_EQ(seen, kWrites);
    EXPECT_FALSE(stream.Next(std::chrono::milliseconds(200)));

    // A removal above the cached records reaches them too.
    cloud.Send("DELETE", "/user.json");
    EXPECT_EQ(cloud.Send("GET", recordPath(1) + ".json").body, "null");
    EXPECT_EQ(cloud.Send("GET", recordPath(1) + "/gold.json").body, "null");
}

}  // namespace
