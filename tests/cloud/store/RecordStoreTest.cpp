// Records kept whole hold the same tree as leaf rows do: the same writes, applied to a store
// without records and to stores with records at several depths, read back alike everywhere.

#include <gtest/gtest.h>

#include "cloud/store/Database.h"
#include "tests/support/TestCloud.h"

namespace {

using cloud::Connection;
using cloud::Database;
using cloud::JsonTree;
using cloud::RecordLayout;
using cloud::TreePath;
using cloudtest::json;
using cloudtest::TempDir;
using Patterns = std::vector<std::vector<std::string>>;

struct Write {
    const char* path;
    const char* value;  // JSON, stored form after normalising; "null" removes
};

// Each write lands at, inside, above or beside the records of the layouts below.
const std::vector<Write> kWrites = {
    {"user/u1/playerDT", R"({"gold": 10, "list": {"0": "a", "1": "b"}, "nickname": "n"})"},
    {"user/u1/playerDT/gold", "9000000000000000000"},
    {"user/u1/playerDT/list/2", R"("c")"},
    {"user/u1/userInfo/deep/inner", "1.5"},
    {"user/u2", R"({"playerDT": {"gold": 1}, "userInfo": {"x": true}, "plain": 3})"},
    {"user/u1/playerDT/list", "null"},
    {"user/u1/playerDT/nickname", "null"},
    {"user/u1/playerDT/gold", "null"},  // the record is left empty and vanishes
    {"user/u3", "7"},                   // a leaf where records would sit
    {"user/u3/playerDT/gold", "2"},     // replaces that leaf
    {"user/u2/playerDT", R"("leaf record")"},
    {"user/u2/playerDT/a/b", "false"},
    {"a/x", R"({"y": {"z": 1}, "w": [1, 2]})"},
    {"a/x/y/z", "null"},
    {"a/v", "5"},
    {"user/u2", "null"},
    {"user/u4/playerDT/k", R"({"m": "é"})"},
    {"", R"({"user": {"u5": {"playerDT": {"g": 1}}}, "a": {"x": 2}})"},
    {"user/u5/playerDT/g", "3"},
    {"user", "null"},
};

// Places above, at, inside and beside the records, so that a difference shows up whichever way a
// read reaches it. The last path is not written by any entry of kWrites.
const std::vector<const char*> kProbes = {"",
                                          "user",
                                          "user/u1",
                                          "user/u1/playerDT",
                                          "user/u1/playerDT/gold",
                                          "user/u1/playerDT/list",
                                          "user/u1/userInfo/deep",
                                          "user/u2",
                                          "user/u2/playerDT",
                                          "user/u2/playerDT/a",
                                          "user/u3",
                                          "user/u3/playerDT",
                                          "user/u4/playerDT/k/m",
                                          "user/u5",
                                          "a",
                                          "a/x",
                                          "a/x/y",
                                          "a/x/w/1",
                                          "nothing/here"};

// What every read of the store gives at every probe.
json Snapshot(Database& db) {
    // All probes go through one Read and its one connection. The result is a single JSON object,
    // so two stores can be compared with one EXPECT_EQ that covers every way of reading.
    return db.Read([](Connection& connection) {
        json out = json::object();
        for (const char* probe : kProbes) {
            TreePath path = TreePath::Parse(probe);
            // Set anew for each probe, so that a Probe which leaves it alone cannot pass on the
            // answer of the path before.
            bool isObject = false;
            json leaf = connection.tree().Probe(path, &isObject);
            out[std::string("/") + probe] = {{"get", connection.tree().Get(path)},
                                             {"exists", connection.tree().Exists(path)},
                                             {"keys", connection.tree().ChildKeys(path)},
                                             {"leaf", leaf},
                                             {"object", isObject}};
        }
        return out;
    });
}

// Normalises the value for the depth of its path and puts it in through the store's writer. The
// text "null" becomes a null value, which removes what is at the path.
void Apply(Database& db, const Write& write) {
    TreePath path = TreePath::Parse(write.path);
    json stored = JsonTree::Normalize(json::parse(write.value), path.depth());
    db.writer().Run([&](Connection& connection) { connection.tree().Put(path, stored); });
}

TEST(RecordStore, RecordsAtAnyDepthHoldTheSameTreeAsLeafRows) {
    TempDir dir;
    // No patterns means no records, so this store keeps leaf rows only and serves as the yardstick
    // for the others.
    Database plain(dir.path() + "/plain.db", {}, RecordLayout(Patterns{}));
    std::vector<std::pair<std::string, std::unique_ptr<Database>>> laidOut;
    laidOut.emplace_back(
        "game", std::make_unique<Database>(dir.path() + "/game.db", std::vector<cloud::IndexSpec>{},
                                           RecordLayout::Game()));
    // Here a whole user is one record, so a write to user/u1/playerDT/gold lands two levels inside
    // it. For a/x/y the record lies deeper: the write to a/x comes from above it and the one to
    // a/x/y/z from inside.
    laidOut.emplace_back(
        "shallow and deep",
        std::make_unique<Database>(dir.path() + "/mixed.db", std::vector<cloud::IndexSpec>{},
                                   RecordLayout(Patterns{{"user", "$"}, {"a", "x", "y"}})));
    // The writes build on each other and the stores are compared after each one, so the trace
    // names the first write after which they differ.
    for (const auto& write : kWrites) {
        SCOPED_TRACE(std::string(write.path) + " = " + write.value);
        Apply(plain, write);
        json expected = Snapshot(plain);
        for (auto& [name, db] : laidOut) {
            Apply(*db, write);
            // Read twice: the second read comes from the cache.
            EXPECT_EQ(Snapshot(*db), expected) << name;
            EXPECT_EQ(Snapshot(*db), expected) << name;
        }
    }
}

TEST(RecordStore, AFileReopenedWithAnotherLayoutKeepsItsTree) {
    TempDir dir;
    std::string file = dir.path() + "/cloud.db";
    json before;
    {
        // The inner block closes this store before the same file is opened again with another
        // layout.
        Database db(file, {}, RecordLayout(Patterns{}));
        for (const auto& write : kWrites) {
            // The last write would remove everything under user. Without it the file ends with
            // user/u5/playerDT/g at 3 and a/x at 2, so there is still a value where records would
            // sit.
            if (std::string(write.path) != "user") Apply(db, write);
        }
        before = Snapshot(db);
    }
    // The layouts follow one another on the same file, so each opening starts from what the one
    // before left. The last has no records again and must bring the tree back to leaf rows
    // unchanged.
    for (const RecordLayout& layout :
         {RecordLayout::Game(), RecordLayout(Patterns{{"user", "$"}}), RecordLayout(Patterns{})}) {
        Database db(file, {}, layout);
        EXPECT_EQ(Snapshot(db), before) << layout.Signature();
    }
}

TEST(RecordStore, NestedRecordsAreRefused) {
    // The "$" also matches u1, so playerDT would be a record inside the record user/u1.
    EXPECT_THROW(RecordLayout(Patterns{{"user", "$"}, {"user", "u1", "playerDT"}}),
                 std::invalid_argument);
    // The same place named twice is refused like a nested one.
    EXPECT_THROW(RecordLayout(Patterns{{"user"}, {"user"}}), std::invalid_argument);
    // The inner braces make one pattern without any segments, which would be the root itself.
    // Patterns{} in the tests above holds no pattern at all and is accepted.
    EXPECT_THROW(RecordLayout(Patterns{{}}), std::invalid_argument);
}

}  // namespace
